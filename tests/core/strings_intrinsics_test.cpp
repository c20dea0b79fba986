// UCASE$, USING, SPACE$, STRING$ and REPLACE$. They exist in the Linux build
// only, by design: the Windows build has no such entry points, so this
// suite is empty there.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <halvex/strings.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "case_print.h"
#include "support/case_name.h"

namespace {

// Exercises upper-casing, picture formatting, heap fills and text replacement through fixed
// examples and parameter tables. UCASE$ and USING answer from rotating buffers, so their tests
// also pin down how many calls a result survives, while SPACE$ and STRING$ give heap blocks that
// the caller releases. REPLACE$ takes the address of a string variable and stores its result back
// there. The page tests at the end check how its replacement argument is read, as text or as the
// address of a variable, when the bytes stop right before unreadable memory.
TEST(Ucase, UpperCasesAndCapsAt511) {
  EXPECT_STREQ(UCASE$("abc-Xyz 9"), "ABC-XYZ 9");
  EXPECT_STREQ(UCASE$(nullptr), "");
  const std::string text(600, 'q');
  EXPECT_EQ(std::string(UCASE$(text.c_str())), std::string(511, 'Q'));
}

TEST(Ucase, ResultIntactUntilItsFourSlotsWrap) {
  const char* kept = UCASE$("kept");
  for (int i = 0; i < 3; ++i) UCASE$("x");
  EXPECT_STREQ(kept, "KEPT");
  // The first call and the three in the loop use up the four slots, so this one writes over the
  // first and the old pointer now reads "Y".
  UCASE$("y");
  EXPECT_STREQ(kept, "Y");
}

struct UsingCase {
  const char* picture;
  int32_t value;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UsingCase; without it a failing row would print as raw bytes.
void PrintTo(const UsingCase& c, std::ostream* os) { hvxtest::describe(os, c.picture, c.value); }

// The table cases register as Table/Using, so the plain TEST cases below can share the name Using
// without mixing two fixture classes in one suite.
class Using : public ::testing::TestWithParam<UsingCase> {};

TEST_P(Using, PadsToThePicture) {
  const UsingCase& c = GetParam();
  EXPECT_STREQ(USING(c.picture, c.value), c.expected);
}

// The width is the unbroken run of # at the start, after an optional 0 that selects zero padding
// and is not counted itself: "0##" is two wide and gives "07". The sign takes one place and stands
// before the zeros, so -7 in "0###" becomes "-07". Another character ends the run, which makes
// "##x##" two wide and "x###" zero wide. Digits are not cut when the number is wider than the
// picture.
INSTANTIATE_TEST_SUITE_P(Table, Using,
                         ::testing::Values(UsingCase{"###", 7, "  7"}, UsingCase{"0##", 7, "07"},
                                           UsingCase{"0###", 7, "007"},
                                           UsingCase{"0###", -7, "-07"}, UsingCase{"", 7, "7"},
                                           UsingCase{nullptr, 7, "7"}, UsingCase{"0", 7, "7"},
                                           UsingCase{"0x#", -7, "-7"}, UsingCase{"x###", 7, "7"},
                                           UsingCase{"##", 12345, "12345"},
                                           UsingCase{"#", INT32_MIN, "-2147483648"},
                                           UsingCase{"##x##", 5, " 5"}),
                         hvxtest::CaseName());

TEST(Using, ResultIntactUntilItsFourBuffersWrap) {
  const char* kept = USING("###", 1);
  for (int i = 0; i < 3; ++i) USING("#", 2);
  EXPECT_STREQ(kept, "  1");
  // Fifth call counting the kept one, so it lands in the kept buffer again.
  USING("#", 3);
  EXPECT_STREQ(kept, "3");
}

TEST(Using, WidthStopsAt88) {
  const std::string hashes(200, '#');
  EXPECT_EQ(std::string(USING(hashes.c_str(), 1)), std::string(87, ' ') + "1");
  // The 0 in front does not add to the width, so this is also 88 characters: 87 zeros and the
  // digit.
  EXPECT_EQ(std::string(USING(("0" + hashes).c_str(), 1)), std::string(87, '0') + "1");
}

struct FillCase {
  int32_t count;
  const char* text;  // for STRING$
  const char* space;
  const char* string;
};

void PrintTo(const FillCase& c, std::ostream* os) { hvxtest::describe(os, c.count, c.text); }

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, RepeatsOneByteOnTheHeap) {
  const FillCase& c = GetParam();
  const char* spaces = SPACE$(c.count);
  const char* repeated = STRING$(c.count, c.text);
  ASSERT_NE(spaces, nullptr);
  ASSERT_NE(repeated, nullptr);
  EXPECT_STREQ(spaces, c.space);
  EXPECT_STREQ(repeated, c.string);
  // Both blocks belong to the caller, including the empty strings given for a zero or negative
  // count.
  hvx_freemem(const_cast<char*>(spaces));
  hvx_freemem(const_cast<char*>(repeated));
}

// STRING$ repeats just the first byte, so "xyz" three times is "xxx", and null or empty text falls
// back to a space. Counts of zero or less give an empty string, not null.
INSTANTIATE_TEST_SUITE_P(Table, Fill,
                         ::testing::Values(FillCase{3, "xyz", "   ", "xxx"},
                                           FillCase{2, nullptr, "  ", "  "},
                                           FillCase{2, "", "  ", "  "}, FillCase{0, "a", "", ""},
                                           FillCase{INT32_MIN, "a", "", ""}),
                         hvxtest::CaseName());

struct ReplaceCase {
  int32_t start;
  int32_t count;
  const char* replacement;
  const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
  hvxtest::describe(os, c.start, c.count, c.replacement);
}

class Replace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replace, SplicesIntoTheVariable) {
  const ReplaceCase& c = GetParam();
  const char* old = "HELLO";
  const char* variable = old;
  const char* result = REPLACE$(&variable, c.start, c.count, c.replacement);
  EXPECT_STREQ(result, c.expected);
  // Compares pointers, not characters: the variable must now point at the returned text itself.
  EXPECT_EQ(variable, result);
  // The old text is a literal that other pointers may share, so the splice has to build new text
  // and leave these characters alone.
  EXPECT_STREQ(old, "HELLO");
}

// Positions count from 1, so start 2 and count 3 take out "ELL" and give "HippO". A start below 1
// moves to 1 with the count unchanged: 0 and 2 remove "HE". A start past the end appends, and a
// negative count removes nothing and just inserts.
INSTANTIATE_TEST_SUITE_P(
    Table, Replace,
    ::testing::Values(ReplaceCase{2, 3, "ipp", "HippO"}, ReplaceCase{10, 0, "!", "HELLO!"},
                      ReplaceCase{10, 3, "!", "HELLO!"}, ReplaceCase{1, 0, "X", "XHELLO"},
                      ReplaceCase{0, 2, "X", "XLLO"}, ReplaceCase{2, -5, "X", "HXELLO"},
                      ReplaceCase{2, 3, nullptr, "HO"}, ReplaceCase{2, 3, "", "HO"},
                      ReplaceCase{6, 0, "!", "HELLO!"}, ReplaceCase{5, 1, "!", "HELL!"},
                      // Positions near 2^31 neither wrap nor read outside the text.
                      ReplaceCase{3, INT32_MAX, "X", "HEX"},
                      ReplaceCase{INT32_MAX, INT32_MAX, "X", "HELLOX"},
                      ReplaceCase{INT32_MIN, INT32_MAX, "X", "X"},
                      ReplaceCase{INT32_MIN, 1, "X", "XELLO"}),
    hvxtest::CaseName());

TEST(Replace, NullAddressDoesNothing) { EXPECT_EQ(REPLACE$(nullptr, 1, 1, "x"), nullptr); }

TEST(Replace, NullVariableCountsAsEmpty) {
  const char* variable = nullptr;
  // Start 3 lies past the end of an empty text, so the replacement is appended and becomes the
  // whole result.
  EXPECT_STREQ(REPLACE$(&variable, 3, 2, "ab"), "ab");
  EXPECT_STREQ(variable, "ab");
}

TEST(Replace, ReplacementGivenAsAVariable) {
  const char* variable = "HELLO";
  const char* replacement = "ipp";
  EXPECT_STREQ(REPLACE$(&variable, 2, 3, &replacement), "HippO");
  const char* empty_variable = nullptr;
  // The call above left the variable pointing at its result, so it is set back before the next
  // splice.
  variable = "HELLO";
  // A variable that holds null counts as an empty replacement, so "ELL" is simply removed.
  EXPECT_STREQ(REPLACE$(&variable, 2, 3, &empty_variable), "HO");
}

TEST(Replace, LongTextReplacement) {
  const std::string long_text(100000, 'z');
  const char* variable = "HELLO";
  EXPECT_EQ(std::string(REPLACE$(&variable, 2, 3, long_text.c_str())), "H" + long_text + "O");
}

// A readable page followed by an unreadable one, to put texts at the edge.
class PageEdge : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* area =
        mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(area, MAP_FAILED);
    base_ = static_cast<char*>(area);
    // From here on a plain read at the second page faults, so reading even one byte past a text
    // placed at the edge shows up.
    ASSERT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
  }
  void TearDown() override { munmap(base_, 2 * page_); }

  // The bytes placed so they end exactly at the unreadable page.
  const char* at_edge(const void* bytes, std::size_t count) {
    // With a page of 4096 bytes and a count of 8 the bytes fill offsets 4088 to 4095. The count
    // must include the NUL if the text is to have one.
    char* at = base_ + page_ - count;
    std::memcpy(at, bytes, count);
    return at;
  }
  const char* guard() const { return base_ + page_; }

  // Takes an untyped pointer so that the same call can pass text or the address of a variable.
  // Whatever the argument is read as ends up between "H" and "O".
  std::string replaced_with(const void* replacement) {
    const char* variable = "HELLO";
    return REPLACE$(&variable, 2, 3, replacement);
  }

  std::size_t page_ = 0;
  char* base_ = nullptr;
};

TEST_F(PageEdge, ShortTextsAtThePageEndAreText) {
  // Two bytes are readable here, so fetching a whole pointer from this place to test it would run
  // into the unreadable page.
  EXPECT_EQ(replaced_with(at_edge("x", 2)), "HxO");
  EXPECT_EQ(replaced_with(at_edge("", 1)), "HO");
  EXPECT_EQ(replaced_with(at_edge("abcdefg", 8)), "HabcdefgO");
}

TEST_F(PageEdge, TextsThatLookLikeAddressesAreText) {
  // Seven letters and the NUL read as a canonical address nothing is mapped at.
  EXPECT_EQ(replaced_with(at_edge("ABCDEFG", 8)), "HABCDEFGO");
  // The bytes of an address that is mapped but unreadable.
  const uintptr_t unreadable = reinterpret_cast<uintptr_t>(guard()) + 0x141;
  char bytes[8];
  // The page address ends in zero bits and 0x141 was added, so on a little-endian machine the text
  // starts with 0x41 and is not empty.
  std::memcpy(bytes, &unreadable, sizeof bytes);
  ASSERT_EQ(std::strlen(bytes) < 8, true);
  const char* text = at_edge(bytes, 8);
  EXPECT_EQ(replaced_with(text), "H" + std::string(bytes) + "O");
  // Bytes that are no user-space address at all.
  EXPECT_EQ(replaced_with(at_edge("\xff\xff\xff\xff\xff\xff\xff\xff", 9)),
            "H\xff\xff\xff\xff\xff\xff\xff\xffO");
}

// Bytes that spell a readable address, but with no NUL before the
// unreadable page: no string there, so the argument is text.
TEST_F(PageEdge, AddressOfAnUnterminatedRunIsText) {
  std::memset(base_ + page_ - 16, 'A', 16);
  const char* run = base_ + page_ - 16;
  std::memcpy(base_, &run, sizeof run);
  // The rest of the fresh page is zero, so this copy ends within or right after the pointer's own
  // bytes.
  const std::string spelled(base_);
  EXPECT_EQ(replaced_with(base_), "H" + spelled + "O");
}

TEST_F(PageEdge, VariableHoldingAStringThatEndsAtThePageEdge) {
  std::memset(base_ + page_ - 16, 'B', 15);
  // The NUL in the last readable byte is what separates this from the unterminated run: the string
  // is complete, so the variable is followed.
  base_[page_ - 1] = '\0';
  const char* replacement = base_ + page_ - 16;
  EXPECT_EQ(replaced_with(&replacement), "H" + std::string(15, 'B') + "O");
}

TEST_F(PageEdge, VariableAtThePageEndIsFollowed) {
  const char* replacement = "ipp";
  // The pointer itself fills the last bytes of the page, so reading it must take exactly its own
  // size.
  EXPECT_EQ(replaced_with(at_edge(&replacement, sizeof replacement)), "HippO");
}

}  // namespace
#endif
