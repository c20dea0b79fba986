// Left, right and middle slices, and trimming: the argument rules and the
// slot caps.
#include <gtest/gtest.h>
#include <halvex/strings.h>

#include <climits>
#include <string>

#include "case_print.h"
#include "support/case_name.h"

namespace {

// Runs the slicing functions through one table of argument rules and one of length caps, then
// checks leading-space trimming. Functions with different parameter lists share a single pointer
// type, so a row names the function it tests. Results are compared right after the call, since
// they sit in reused storage; the single buffer of hvx_mid_string gets a test of its own.
struct SliceCase {
  const char* name;
  const char* (*slice)(const char*, int32_t, int32_t);
  const char* text;
  int32_t start;
  int32_t count;
  const char* expected;
};

void PrintTo(const SliceCase& c, std::ostream* os) {
  hvxtest::describe(os, c.name, c.text, c.start, c.count);
}

// Adapts the two-argument function to the pointer type of the tables by dropping the start, which
// is why its rows carry a start of 0.
const char* left(const char* text, int32_t, int32_t count) { return hvx_left(text, count); }
const char* right(const char* text, int32_t, int32_t count) { return hvx_right(text, count); }

class Slices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(Slices, FollowTheArgumentRules) {
  const SliceCase& c = GetParam();
  EXPECT_STREQ(c.slice(c.text, c.start, c.count), c.expected);
}

// Positions count from 1, and the two middle functions differ at the edges. With hvx_mid a start
// below 1 gives an empty string and a count of 0 means the rest of the text. With hvx_mid_string a
// start below 1 moves to 1 and a count of 0 gives an empty string. For both, a negative count
// means the rest, and a start past the end gives nothing. The INT32_MAX rows would overflow if
// start and count were added in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, Slices,
    ::testing::Values(
        SliceCase{"left", left, "HELLO", 0, 2, "HE"},
        SliceCase{"left", left, "HELLO", 0, 9, "HELLO"}, SliceCase{"left", left, "HELLO", 0, 0, ""},
        SliceCase{"left", left, "HELLO", 0, -3, ""}, SliceCase{"left", left, nullptr, 0, 3, ""},
        SliceCase{"left", left, "", 0, 3, ""}, SliceCase{"right", right, "HELLO", 0, 2, "LO"},
        SliceCase{"right", right, "HELLO", 0, INT32_MAX, "HELLO"},
        SliceCase{"right", right, "HELLO", 0, 0, ""},
        SliceCase{"right", right, "HELLO", 0, INT32_MIN, ""},
        SliceCase{"right", right, nullptr, 0, 2, ""},
        SliceCase{"mid", hvx_mid, "HELLO", 2, 0, "ELLO"},
        SliceCase{"mid", hvx_mid, "HELLO", 2, 2, "EL"},
        SliceCase{"mid", hvx_mid, "HELLO", 2, -1, "ELLO"},
        SliceCase{"mid", hvx_mid, "HELLO", 2, 99, "ELLO"},
        SliceCase{"mid", hvx_mid, "HELLO", 2, INT32_MAX, "ELLO"},
        SliceCase{"mid", hvx_mid, "HELLO", 5, 1, "O"}, SliceCase{"mid", hvx_mid, "HELLO", 6, 1, ""},
        SliceCase{"mid", hvx_mid, "HELLO", 0, 2, ""}, SliceCase{"mid", hvx_mid, "HELLO", -1, 2, ""},
        SliceCase{"mid", hvx_mid, "HELLO", INT32_MAX, INT32_MAX, ""},
        SliceCase{"mid", hvx_mid, nullptr, 1, 1, ""},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 2, 0, ""},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 0, 2, "HE"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", INT32_MIN, 2, "HE"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 2, -1, "ELLO"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 2, 4, "ELLO"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 2, 5, "ELLO"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 2, INT32_MAX, "ELLO"},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", 6, 1, ""},
        SliceCase{"mid_string", hvx_mid_string, "HELLO", INT32_MAX, 1, ""},
        SliceCase{"mid_string", hvx_mid_string, nullptr, 1, 1, ""}),
    hvxtest::CaseName());

struct CapCase {
  const char* name;
  const char* (*slice)(const char*, int32_t, int32_t);
  int32_t start;
  int32_t count;
  std::size_t offset;  // where the 4095 bytes start in the text
};

void PrintTo(const CapCase& c, std::ostream* os) {
  hvxtest::describe(os, c.name, c.start, c.count);
}

class SliceCap : public ::testing::TestWithParam<CapCase> {};

// A text whose bytes tell their position, so a wrong offset shows.
std::string numbered_text(std::size_t length) {
  std::string text(length, ' ');
  // The letters repeat after 23 bytes, so a slice that is off by fewer than 23 differs in its very
  // first letter.
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 23);
  return text;
}

TEST_P(SliceCap, StopsAtTheSlotSize) {
  const CapCase& c = GetParam();
  const std::string text = numbered_text(6000);
  // With the closing NUL, 4095 characters make 4096 bytes.
  EXPECT_EQ(std::string(c.slice(text.c_str(), c.start, c.count)), text.substr(c.offset, 4095));
}

// The cap for right keeps the end of the text: 5000 bytes were asked for, but the result starts at
// offset 1905 rather than 1000. The middle rows start at position 100, which is offset 99, and
// more than 4095 bytes follow it, so both a count of 5000 and "the rest" are cut.
INSTANTIATE_TEST_SUITE_P(Table, SliceCap,
                         ::testing::Values(CapCase{"left", left, 0, 5000, 0},
                                           CapCase{"right", right, 0, 5000, 6000 - 4095},
                                           CapCase{"mid", hvx_mid, 100, 0, 99},
                                           CapCase{"mid", hvx_mid, 100, 5000, 99},
                                           CapCase{"mid_string", hvx_mid_string, 100, -1, 99},
                                           CapCase{"mid_string", hvx_mid_string, 100, 5000, 99}),
                         hvxtest::CaseName());

TEST(MidString, OneBufferOverwrittenByEachCall) {
  const char* first = hvx_mid_string("HELLO", 1, 2);
  const char* second = hvx_mid_string("WORLD", 1, 2);
  // Both calls return the same address, so the first result now reads "WO". A caller that needs
  // both has to copy the first before calling again.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "WO");
}

struct TrimCase {
  const char* text;
  const char* expected;
};

void PrintTo(const TrimCase& c, std::ostream* os) { hvxtest::describe(os, c.text); }

class Ltrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Ltrim, SkipsLeadingWhiteSpaceOnly) {
  EXPECT_STREQ(hvx_ltrim(GetParam().text), GetParam().expected);
}

// The six ASCII white-space characters are skipped at the front and kept at the end. The byte
// 0xa0, a no-break space in Latin-1, is not skipped.
INSTANTIATE_TEST_SUITE_P(Table, Ltrim,
                         ::testing::Values(TrimCase{"abc", "abc"},
                                           TrimCase{" \t\n\v\f\rabc ", "abc "},
                                           TrimCase{"  a b", "a b"}, TrimCase{"   ", ""},
                                           TrimCase{"", ""}, TrimCase{"\xa0x", "\xa0x"}),
                         hvxtest::CaseName());

// Compares addresses: null input takes no slot of its own.
TEST(Ltrim, NullGivesTheSharedEmptyString) { EXPECT_EQ(hvx_ltrim(nullptr), hvx_empty_str); }

TEST(Ltrim, KeepsAtMost511Bytes) {
  const std::string text = "    " + numbered_text(600);
  // The cap counts from the first byte kept, so the four skipped spaces do not use up part of the
  // 511.
  EXPECT_EQ(std::string(hvx_ltrim(text.c_str())), text.substr(4, 511));
}

}  // namespace
