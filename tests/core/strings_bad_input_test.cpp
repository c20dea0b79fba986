// Every string entry point called with hostile texts (null, empty, 1 MiB,
// invalid UTF-8) and extreme integers gives its documented neutral result:
// the capped or empty text, 0, or null, and never a fault.
#include <gtest/gtest.h>
#include <halvex/strings.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "stderr_capture.h"

namespace {

// Runs the string functions over every pairing of these texts and counts and checks mostly lengths
// and neutral results, since the aim is that bounds hold. Null counts as a text of length 0, so
// one expectation serves both null and empty. The texts hold a pointer into this string, so it has
// to be defined before them.
const std::string kMebibyte(size_t{1} << 20, 'x');
const char* const kTexts[] = {nullptr, "", kMebibyte.c_str(), "\xff\xfe\xc3(\x80"};
const int32_t kCounts[] = {INT_MIN, -1, 0, 1, INT_MAX};

size_t length_of(const char* text) { return text ? std::strlen(text) : 0; }

// A slice of a text never outgrows the slot nor the text.
void expect_slice(const char* result, const char* text, size_t cap) {
  ASSERT_NE(result, nullptr);
  EXPECT_LE(std::strlen(result), std::min(cap, length_of(text)));
}

TEST(StringsBadInput, SlicesAndSearchesStayInBounds) {
  hvxtest::QuietStderr quiet;
  for (const char* text : kTexts) {
    for (int32_t a : kCounts) {
      SCOPED_TRACE("text of " + std::to_string(length_of(text)) + " bytes, " + std::to_string(a));
      const size_t want = a <= 0 ? 0 : std::min<size_t>({size_t(a), length_of(text), 4095});
      EXPECT_EQ(std::strlen(hvx_left(text, a)), want);
      EXPECT_EQ(std::strlen(hvx_right(text, a)), want);
      for (int32_t b : kCounts) {
        expect_slice(hvx_mid(text, a, b), text, 4095);
        expect_slice(hvx_mid_string(text, a, b), text, 4095);
        int32_t found = instr_start(text, "x", a);
        EXPECT_GE(found, 0);
        EXPECT_LE(static_cast<size_t>(found), length_of(text));
      }
      if (a <= 0) {
        EXPECT_STREQ(hvx_mid(text, a, 5), "");
      }
      EXPECT_STREQ(hvx_mid(text, INT_MAX, a), "");
    }
    expect_slice(hvx_ltrim(text), text, 511);
    EXPECT_EQ(hvx_len(text), static_cast<int64_t>(std::min<size_t>(length_of(text), 16384)));
    EXPECT_EQ(BASELEN(text), static_cast<int64_t>(length_of(text)));
    EXPECT_EQ(hvx_cstr_is_empty(text), length_of(text) == 0 ? 1 : 0);
    EXPECT_EQ(instr(text, nullptr), 0);
    EXPECT_EQ(instr(text, ""), 0);
    EXPECT_EQ(instr(nullptr, text), 0);
    EXPECT_EQ(VAL(text), 0.0);
    EXPECT_EQ(std::strlen(hvx_str_dup(text)), length_of(text));
    EXPECT_EQ(std::strlen(hvx_append(text, text)), 2 * length_of(text));
  }
}

TEST(StringsBadInput, NumbersAndBlocksAtTheIntegerEdges) {
  hvxtest::QuietStderr quiet;
  for (double number : {-HUGE_VAL, HUGE_VAL, std::nan(""), -1e308, 1e308, 0.0}) {
    for (int32_t decimals : kCounts) {
      const char* text = hvx_str(number, decimals);
      ASSERT_NE(text, nullptr);
      EXPECT_LE(std::strlen(text), 63u) << number << " with " << decimals;
    }
  }
  EXPECT_STREQ(hvx_chr(INT_MIN), "") << "low byte 0";
  EXPECT_STREQ(hvx_chr(INT_MAX), "\xff");
  EXPECT_STREQ(baseconv(UINT32_MAX, 2), "11111111111111111111111111111111");
  for (int32_t base : {INT_MIN, -1, 0, 1, 17, INT_MAX}) EXPECT_EQ(baseconv(5, base), nullptr);
  EXPECT_EQ(NEW(INT_MAX, INT_MAX), nullptr);
  EXPECT_EQ(NEW(INT_MIN, 4), nullptr);
  EXPECT_EQ(NEW(4194305, 4), nullptr) << "just above 16 MiB";
  void* block = NEW(3, INT_MIN);
  ASSERT_NE(block, nullptr) << "a size below 1 counts as 1";
  hvx_delete(block);
  hvx_delete(nullptr);
  hvx_freemem(nullptr);
}

#ifndef _WIN32
TEST(StringsBadInput, ConsoleIntrinsicsAtTheEdges) {
  hvxtest::QuietStderr quiet;
  const std::string hashes(size_t{1} << 20, '#');
  for (const char* text : kTexts) {
    expect_slice(UCASE$(text), text, 511);
    EXPECT_EQ(std::strlen(STRING$(INT_MIN, text)), 0u);
    EXPECT_EQ(std::strlen(STRING$(3, text)), 3u);
  }
  EXPECT_STREQ(USING(hashes.c_str(), INT_MIN), (std::string(77, ' ') + "-2147483648").c_str())
      << "the width stops at 88";
  EXPECT_STREQ(USING(nullptr, INT_MAX), "2147483647");
  EXPECT_STREQ(SPACE$(INT_MIN), "");
  EXPECT_EQ(REPLACE$(nullptr, 1, 1, "x"), nullptr);
  for (int32_t start : kCounts) {
    for (int32_t count : kCounts) {
      const char* variable = "HELLO";
      const char* result = REPLACE$(&variable, start, count, "ab");
      ASSERT_NE(result, nullptr);
      EXPECT_LE(std::strlen(result), 7u) << start << ", " << count;
    }
  }
}
#endif

}  // namespace
