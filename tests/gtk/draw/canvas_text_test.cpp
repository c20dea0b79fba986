// Window text: position, colour and font of hvx_print_to_window.
#include <gtest/gtest.h>

#include <cstring>

#include "support/gtk_canvas_window.h"

namespace {

using hvxtest::CanvasWindow;
using hvxtest::kWhite;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  int matches = 0;  // pixels of exactly the colour asked for
  bool empty() const { return right < 0; }
};

// Where the canvas differs from white, and how often it holds the colour.
Box ink(int32_t window, uint32_t colour, int width = 240, int height = 200) {
  Box box;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t pixel = GETPIXEL(window, x, y);
      if (pixel == kWhite) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
      if (pixel == colour) ++box.matches;
    }
  return box;
}

class CanvasText : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window.show()); }
  CanvasWindow window;
};

TEST_F(CanvasText, WithoutMoveOrFrontpenDrawsAtTheOriginInDarkGreen) {
  hvx_print_to_window(window.handle, "HHHH");
  Box box = ink(window.handle, 0x007800);
  ASSERT_FALSE(box.empty());
  EXPECT_GT(box.matches, 20);
  EXPECT_LT(box.left, 6);
  EXPECT_LT(box.top, 10);
  // "Sans 14": a line of text, not a poster.
  EXPECT_LT(box.bottom, 30);
  ASSERT_TRUE(window.area_ready());
  EXPECT_TRUE(window.screen_matches_canvas(box.left + 1, box.top + 5));
}

TEST_F(CanvasText, MoveAndFrontpenPlaceAndColourTheText) {
  MOVE(window.handle, 100, 80);
  FRONTPEN(window.handle, RGB(200, 0, 0));
  hvx_print_to_window(window.handle, "HHHH");
  Box box = ink(window.handle, 0xC80000);
  ASSERT_FALSE(box.empty());
  EXPECT_GT(box.matches, 20);
  EXPECT_GE(box.left, 100);
  EXPECT_GE(box.top, 80);
  EXPECT_LT(box.top, 90);
}

TEST_F(CanvasText, FrontpenBlackIsNotTheDefault) {
  FRONTPEN(window.handle, 0);
  hvx_print_to_window(window.handle, "HHHH");
  EXPECT_GT(ink(window.handle, 0x000000).matches, 20);
}

TEST_F(CanvasText, PrintingDoesNotMoveTheCursor) {
  hvx_print_to_window(window.handle, "HH");
  Box first = ink(window.handle, 0x007800);
  hvx_print_to_window(window.handle, "HH");
  Box second = ink(window.handle, 0x007800);
  EXPECT_EQ(second.left, first.left);
  EXPECT_EQ(second.right, first.right);
  EXPECT_EQ(second.bottom, first.bottom);
}

TEST_F(CanvasText, SetFontSetsTheSizeOfWindowText) {
  hvx_print_to_window(window.handle, "HH");
  Box normal = ink(window.handle, 0x007800);
  hvx_setwindowcolor(window.handle, kWhite);
  SETFONT(window.handle, "sans", 40, 700, 0, 0);
  hvx_print_to_window(window.handle, "HH");
  Box large = ink(window.handle, 0x007800);
  EXPECT_GT(large.bottom - large.top, 2 * (normal.bottom - normal.top));
}

// A description that names no face falls back to a font that exists.
TEST_F(CanvasText, FontWithoutAFaceFallsBackToDejaVuSans) {
  CanvasWindow reference;
  ASSERT_TRUE(reference.show());
  g_object_set_data_full(G_OBJECT(reference.toplevel()), "canvas-font",
                         g_strdup("DejaVu Sans 14"), g_free);
  g_object_set_data_full(G_OBJECT(window.toplevel()), "canvas-font", g_strdup("bold 60"),
                         g_free);
  hvx_print_to_window(reference.handle, "Hg");
  hvx_print_to_window(window.handle, "Hg");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(GETPIXEL(window.handle, x, y), GETPIXEL(reference.handle, x, y))
          << x << "," << y;
}

// Texts drawn before, in many orders and fonts, do not leak into the text
// drawn now.
TEST_F(CanvasText, EachTextIsDrawnAsItselfAfterManyOthers) {
  CanvasWindow fresh;
  ASSERT_TRUE(fresh.show());
  const char* texts[] = {"one", "two", "three", "four", "five", "six",
                         "seven", "eight", "nine", "ten", "eleven"};
  for (int round = 0; round < 3; ++round)
    for (const char* text : texts) {
      hvx_setwindowcolor(window.handle, kWhite);
      hvx_print_to_window(window.handle, text);
    }
  hvx_setwindowcolor(window.handle, kWhite);
  hvx_print_to_window(window.handle, "four");
  hvx_print_to_window(fresh.handle, "four");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x)
      ASSERT_EQ(GETPIXEL(window.handle, x, y), GETPIXEL(fresh.handle, x, y)) << x << "," << y;
}

TEST_F(CanvasText, NullTextDrawsNothing) {
  hvx_print_to_window(window.handle, nullptr);
  EXPECT_TRUE(ink(window.handle, 0x007800).empty());
}

// Program text in Windows-1252 is converted, not dropped.
TEST_F(CanvasText, NonUtf8TextIsDrawn) {
  hvx_print_to_window(window.handle, "caf\xE9 \x80");
  EXPECT_GT(ink(window.handle, 0x007800).matches, 10);
}

}  // namespace
