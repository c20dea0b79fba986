// Text lengths as the string entry points measure them: every start
// alignment, terminator position and limit around a word's width.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "core/strings/text_scan.h"

namespace {

std::size_t reference_length(const char* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

TEST(TextScan, MatchesAByteByByteScanAtEveryAlignment) {
  alignas(16) char buffer[96];
  for (std::size_t offset = 0; offset < 16; ++offset) {
    for (std::size_t length = 0; length < 40; ++length) {
      std::memset(buffer, 'x', sizeof buffer);
      char* text = buffer + offset;
      text[length] = '\0';
      EXPECT_EQ(hvx_scan_length(text), length) << "offset " << offset;
      for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8},
                                std::size_t{9}, length, length + 1, std::size_t{33}}) {
        EXPECT_EQ(hvx_scan_length_within(text, limit), reference_length(text, limit))
            << "offset " << offset << " length " << length << " limit " << limit;
      }
    }
  }
}

// Bytes with the high bit set are text, not terminators.
TEST(TextScan, HighBytesDoNotEndTheText) {
  alignas(16) char text[24];
  std::memset(text, '\x80', sizeof text);
  text[5] = '\x01';
  text[19] = '\0';
  EXPECT_EQ(hvx_scan_length(text), 19u);
  EXPECT_EQ(hvx_scan_length_within(text, 12), 12u);
}

}  // namespace
