// Texts with "\r\n" line ends seen with "\n" ends: the conversions both ways
// and the offsets and lines a text view's commands answer with.
#include <gtest/gtest.h>

#include <string>

#include "core/strings/line_ends.h"

namespace {

TEST(LineEnds, ConvertBothWaysKeepingOtherBytes) {
  EXPECT_EQ(hvx_lf_text("a\r\nb\r\n"), "a\nb\n");
  EXPECT_EQ(hvx_lf_text("lone\rcr\n\r"), "lone\rcr\n\r") << "only the pair is a line end";
  EXPECT_EQ(hvx_crlf_text("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(hvx_crlf_text("\n\n"), "\r\n\r\n");
  EXPECT_EQ(hvx_crlf_text("kept\r\nas is"), "kept\r\nas is") << "no \"\\r\\r\\n\"";
  EXPECT_EQ(hvx_crlf_text(""), "");
}

TEST(LineEnds, NativeOffsetsCountALineEndAsOneCharacter) {
  const std::string native = "ab\r\n\r\ncd";
  EXPECT_EQ(hvx_native_offset(native, 0), 0u);
  EXPECT_EQ(hvx_native_offset(native, 2), 2u) << "the line end's start";
  EXPECT_EQ(hvx_native_offset(native, 3), 4u);
  EXPECT_EQ(hvx_native_offset(native, 4), 6u);
  EXPECT_EQ(hvx_native_offset(native, 6), 8u);
  EXPECT_EQ(hvx_native_offset(native, 99), 8u) << "past the end: the end";
  EXPECT_EQ(hvx_native_offset("a\rb", 2), 2u) << "a lone \"\\r\" is a character";
}

TEST(LineEnds, LinesOfAText) {
  const std::string text = "first\nsecond\n\nlast";
  EXPECT_EQ(hvx_line_count(text), 4u);
  EXPECT_EQ(hvx_line_count(""), 1u);
  EXPECT_EQ(hvx_line_count("end\n"), 2u) << "a final line end opens an empty line";
  EXPECT_EQ(hvx_line_start(text, 0), 0u);
  EXPECT_EQ(hvx_line_start(text, 2), 13u);
  EXPECT_EQ(hvx_line_start(text, 3), 14u);
  EXPECT_EQ(hvx_line_start(text, 9), text.size());
  EXPECT_EQ(hvx_line_of_offset(text, 5), 0u) << "the line end belongs to its line";
  EXPECT_EQ(hvx_line_of_offset(text, 6), 1u);
  EXPECT_EQ(hvx_line_of_offset(text, 999), 3u);
  EXPECT_EQ(hvx_line_text(text, 1), "second");
  EXPECT_EQ(hvx_line_text(text, 2), "");
  EXPECT_EQ(hvx_line_text(text, 3), "last");
  EXPECT_EQ(hvx_line_text(text, 4), "");
}

}  // namespace
