// Lengths, search, character codes and numbers as text.
#include <gtest/gtest.h>
#include <halvex/strings.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "case_print.h"
#include "support/case_name.h"

namespace {

// Covers measuring, searching and converting text: lengths, first bytes, substring positions,
// parsed numbers, printed numbers, single characters and digits in a chosen base. Most groups are
// a table of inputs and exact results run by one parameterised test. Number printing gets further
// tests, which compare it with the C library's own conversion and parse results back to show that
// the value survives the limit on text length.
TEST(Length, CapsAt16384AndBaselenDoesNot) {
  const std::string text(20000, 'a');
  EXPECT_EQ(hvx_len(text.c_str()), 16384);
  EXPECT_EQ(BASELEN(text.c_str()), 20000);
  EXPECT_EQ(hvx_len("abc"), 3);
  EXPECT_EQ(BASELEN("abc"), 3);
  EXPECT_EQ(hvx_len(nullptr), 0);
  EXPECT_EQ(BASELEN(nullptr), 0);
}

TEST(Length, EmptinessAndFirstByte) {
  EXPECT_EQ(hvx_cstr_is_empty(nullptr), 1);
  EXPECT_EQ(hvx_cstr_is_empty(""), 1);
  EXPECT_EQ(hvx_cstr_is_empty(" "), 0);
  EXPECT_EQ(hvx_asc(nullptr), 0);
  EXPECT_EQ(hvx_asc(""), 0);
  EXPECT_EQ(hvx_asc("A"), 65);
  EXPECT_EQ(hvx_asc("\xe9t\xe9"), 233) << "bytes above 127 are not negative";
}

// Both start and expected count from 1, which leaves 0 free to mean that nothing was found.
struct FindCase {
  const char* text;
  const char* pattern;
  int32_t start;
  int32_t expected;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  hvxtest::describe(os, c.text, c.pattern, c.start);
}

class Instr : public ::testing::TestWithParam<FindCase> {};

TEST_P(Instr, FindsTheFirstOccurrenceFromStart) {
  const FindCase& c = GetParam();
  EXPECT_EQ(instr_start(c.text, c.pattern, c.start), c.expected);
  // The short form takes no start, so it can be held to the same answer just for rows that begin
  // at 1.
  if (c.start == 1) {
    EXPECT_EQ(instr(c.text, c.pattern), c.expected);
  }
}

// The answer counts from the beginning of the text and not from start: searching "abcabc" for
// "abc" from 2 gives 4. A start below 1 counts as 1. An empty or null pattern is not found, unlike
// strstr, which matches an empty pattern at once.
INSTANTIATE_TEST_SUITE_P(
    Table, Instr,
    ::testing::Values(FindCase{"abcabc", "abc", 1, 1}, FindCase{"abcabc", "abc", 2, 4},
                      FindCase{"abcabc", "bc", 1, 2}, FindCase{"abcabc", "abc", 5, 0},
                      FindCase{"abc", "c", 3, 3}, FindCase{"abc", "c", 4, 0},
                      FindCase{"abc", "c", INT32_MAX, 0}, FindCase{"abc", "a", 0, 1},
                      FindCase{"abc", "a", INT32_MIN, 1}, FindCase{"abc", "x", 1, 0},
                      FindCase{"abc", "", 1, 0}, FindCase{"abc", nullptr, 1, 0},
                      FindCase{nullptr, "a", 1, 0}, FindCase{"", "a", 1, 0}),
    hvxtest::CaseName());

struct ValCase {
  const char* text;
  double expected;
};

void PrintTo(const ValCase& c, std::ostream* os) { hvxtest::describe(os, c.text); }

class Val : public ::testing::TestWithParam<ValCase> {};

TEST_P(Val, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(VAL(GetParam().text), GetParam().expected); }

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number: "  -12.5e1xyz" takes in the exponent, stops at x and gives -125. Text without a number
// gives 0.
INSTANTIATE_TEST_SUITE_P(Table, Val,
                         ::testing::Values(ValCase{"42", 42}, ValCase{"  -12.5e1xyz", -125},
                                           ValCase{"+3.25", 3.25}, ValCase{".5", 0.5},
                                           ValCase{"abc", 0}, ValCase{"", 0}, ValCase{nullptr, 0},
                                           ValCase{"7 8", 7}),
                         hvxtest::CaseName());

struct NumberCase {
  double number;
  int32_t decimals;
  const char* expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { hvxtest::describe(os, c.number, c.decimals); }

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, PrintsFixedPoint) {
  const NumberCase& c = GetParam();
  EXPECT_STREQ(hvx_str(c.number, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberText,
    ::testing::Values(NumberCase{3.14159, 2, "3.14"}, NumberCase{3.14159, 0, "3"},
                      NumberCase{3.7, -1, "4"}, NumberCase{3.7, INT32_MIN, "4"},
                      NumberCase{42, 0, "42"}, NumberCase{-17, 0, "-17"}, NumberCase{2.5, 0, "2"},
                      NumberCase{3.5, 0, "4"}, NumberCase{-2.5, 0, "-2"}, NumberCase{-0.4, 0, "-0"},
                      NumberCase{0.0, 0, "0"}, NumberCase{-1.5, 1, "-1.5"},
                      NumberCase{1234.5678, 3, "1234.568"}, NumberCase{0.5, 3, "0.500"},
                      NumberCase{1e15, 0, "1000000000000000"},
                      NumberCase{9007199254740991.0, 0, "9007199254740991"},
                      NumberCase{1e20, 0, "100000000000000000000"}),
    hvxtest::CaseName());

// Whole numbers skip the formatter; they must still print exactly as the
// fixed-point conversion would.
TEST(NumberText, WholeNumbersMatchTheFixedPointConversion) {
  // Values where a shortcut through integers could go wrong: ties, negative zero, and magnitudes
  // around 2^52 and 2^53, where doubles run out of fraction bits. Adding 0.5 to
  // 0.49999999999999994 and cutting would give 1, while the right answer is 0.
  const double numbers[] = {0.5,
                            1.5,
                            -0.5,
                            -1.5,
                            0.49999999999999994,
                            1e6 + 0.5,
                            -0.0,
                            123.4,
                            -123.6,
                            4503599627370495.5,
                            4503599627370497.0,
                            9007199254740990.0,
                            -9007199254740991.0,
                            1e16,
                            2.0e300};
  for (double number : numbers) {
    // The longest entry, 2.0e300, takes 301 digits in fixed-point form, so 400 bytes hold it
    // whole.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.0f", number);
    // Text of 64 characters or more is left out, since hvx_str then changes to exponent form and
    // would rightly differ.
    if (std::strlen(expected) < 64) {
      EXPECT_STREQ(hvx_str(number, 0), expected) << number;
    }
  }
}

// A cut fixed-point text would be a different number; such numbers come out
// in exponent form instead, still the same value.
TEST(NumberText, TooWideForTheSlotSwitchesToExponentForm) {
  // Fixed-point text for these needs at least 65 characters; even 1.2345e64 has 65 digits.
  const double numbers[] = {1e100, -1.7976931348623157e308, 1.2345e64};
  for (double number : numbers) {
    const char* text = hvx_str(number, 0);
    EXPECT_NE(std::strchr(text, 'e'), nullptr) << text;
    // Exact equality is meant: the exponent form must carry enough digits to read back as the same
    // double.
    EXPECT_EQ(std::strtod(text, nullptr), number) << text;
  }
  EXPECT_STREQ(hvx_str(1e100, 2), "1e+100");
  EXPECT_STREQ(hvx_str(-1.5e70, 0), "-1.5e+70");
}

TEST(NumberText, HugeDecimalCountsAreCappedToWhatFits) {
  const std::string text = hvx_str(0.5, INT32_MAX);
  // 63 characters and the NUL make 64 bytes. The decimals are cut down to fit, which for 0.5 costs
  // just trailing zeros.
  EXPECT_EQ(text.size(), 63u);
  EXPECT_EQ(text.substr(0, 5), "0.500");
  EXPECT_DOUBLE_EQ(VAL(hvx_str(-0.25, 1000000)), -0.25);
}

TEST(NumberText, NonFiniteNumbersDoNotFault) {
  EXPECT_NE(std::string(hvx_str(INFINITY, 0)).find("inf"), std::string::npos);
  // Searches inside the text because C libraries differ on whether a NaN is printed with its sign.
  EXPECT_NE(std::string(hvx_str(-NAN, 2)).find("nan"), std::string::npos);
}

struct ChrCase {
  int32_t code;
  const char* expected;
};

void PrintTo(const ChrCase& c, std::ostream* os) { hvxtest::describe(os, c.code); }

class Chr : public ::testing::TestWithParam<ChrCase> {};

TEST_P(Chr, KeepsTheLowByte) { EXPECT_STREQ(hvx_chr(GetParam().code), GetParam().expected); }

// 256 has a low byte of 0 and so gives an empty string, just as 0 does. 0x141 keeps 0x41, which is
// "A", and -1 keeps 0xff.
INSTANTIATE_TEST_SUITE_P(Table, Chr,
                         ::testing::Values(ChrCase{65, "A"}, ChrCase{0, ""}, ChrCase{256, ""},
                                           ChrCase{0x141, "A"}, ChrCase{-1, "\xff"},
                                           ChrCase{233, "\xe9"}),
                         hvxtest::CaseName());

struct BaseCase {
  uint32_t value;
  int32_t base;
  const char* expected;  // null: no result
};

void PrintTo(const BaseCase& c, std::ostream* os) { hvxtest::describe(os, c.value, c.base); }

class Baseconv : public ::testing::TestWithParam<BaseCase> {};

TEST_P(Baseconv, WritesDigitsOfTheBase) {
  const BaseCase& c = GetParam();
  const char* digits = baseconv(c.value, c.base);
  // The null case needs its own branch so that a refused base is checked as a null pointer and not
  // as an empty string.
  if (c.expected) {
    EXPECT_STREQ(digits, c.expected);
  } else {
    EXPECT_EQ(digits, nullptr);
  }
}

// Bases 2 and 16 work while 1 and 17 give null. Letters are lower case, and 35 in base 16 is 2
// times 16 plus 3, so "23". The value is unsigned: 0x80000000 prints as 2147483648 without a
// minus. The longest result is 32 digits in base 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Baseconv,
    ::testing::Values(BaseCase{0, 2, "0"}, BaseCase{0, 16, "0"}, BaseCase{255, 16, "ff"},
                      BaseCase{10, 10, "10"}, BaseCase{35, 16, "23"},
                      BaseCase{0xffffffffu, 2, "11111111111111111111111111111111"},
                      BaseCase{0xffffffffu, 16, "ffffffff"},
                      BaseCase{0x80000000u, 10, "2147483648"}, BaseCase{5, 1, nullptr},
                      BaseCase{5, 17, nullptr}, BaseCase{5, 0, nullptr}, BaseCase{5, -2, nullptr}),
    hvxtest::CaseName());

}  // namespace
