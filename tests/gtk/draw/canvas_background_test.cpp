// The window background and reading pixels back.
#include <gtest/gtest.h>

#include "support/gtk_canvas_window.h"

namespace {

using hvxtest::CanvasWindow;
using hvxtest::kWhite;

TEST(CanvasBackground, GetpixelRightAfterSetwindowcolor) {
  CanvasWindow window;
  hvx_setwindowcolor(window.handle, RGB(1, 2, 3));
  EXPECT_EQ(GETPIXEL(window.handle, 0, 0), 0x010203u);
  EXPECT_EQ(GETPIXEL(window.handle, 100, 100), 0x010203u);
  EXPECT_EQ(GETPIXEL(window.handle, -1, 0), 0u);
}

TEST(CanvasBackground, SetwindowcolorErasesEarlierDrawings) {
  CanvasWindow window;
  ASSERT_TRUE(window.show());
  hvx_rect(window.handle, 10, 10, 50, 50, RGB(255, 0, 0), RGB(255, 0, 0));
  ASSERT_EQ(GETPIXEL(window.handle, 30, 30), 0xFF0000u);
  hvx_setwindowcolor(window.handle, RGB(12, 18, 40));
  EXPECT_EQ(GETPIXEL(window.handle, 30, 30), 0x0C1228u);
  ASSERT_TRUE(window.area_ready());
  EXPECT_EQ(GETPIXEL(window.handle, 200, 150), 0x0C1228u);
  EXPECT_TRUE(window.screen_matches_canvas(30, 30));
  EXPECT_TRUE(window.screen_matches_canvas(200, 150));
}

TEST(CanvasBackground, BackpenIsSetwindowcolor) {
  CanvasWindow window;
  BACKPEN(window.handle, RGB(40, 50, 60));
  EXPECT_EQ(GETPIXEL(window.handle, 5, 5), 0x28323Cu);
}

// Colour 0 means "no background": a new canvas starts white.
TEST(CanvasBackground, ZeroBackgroundCountsAsUnset) {
  CanvasWindow window;
  hvx_setwindowcolor(window.handle, 0);
  EXPECT_EQ(GETPIXEL(window.handle, 5, 5), kWhite);
}

int handler() { return 0; }

// Before the program first draws, its drawing area is hidden and the window
// itself shows the background colour.
TEST(CanvasBackground, WindowShowsTheColourAroundAHiddenDrawingArea) {
  CanvasWindow window(240, 200, handler);
  ASSERT_TRUE(window.show());
  ASSERT_FALSE(gtk_widget_get_visible(window.area()));
  hvx_setwindowcolor(window.handle, RGB(10, 200, 30));
  Window xid = hvxtest::x11::window_of(window.toplevel());
  EXPECT_TRUE(hvxtest::wait_until(
      [&] { return hvxtest::x11::pixel(xid, 120, 100) == 0x0AC81Eu; }, 5000,
      hvxtest::pump_events));
}

TEST(CanvasPixels, OutsideTheCanvasReadsZero) {
  CanvasWindow window;
  ASSERT_TRUE(window.show());
  hvx_rect(window.handle, 0, 0, 240, 200, -1, RGB(9, 9, 9));
  ASSERT_TRUE(window.area_ready());
  struct {
    int x, y;
  } const outside[] = {{-1, 0}, {0, -1}, {240, 0}, {0, 200}, {-100000, 5}, {5, 2147483647}};
  for (const auto& point : outside)
    EXPECT_EQ(GETPIXEL(window.handle, point.x, point.y), 0u) << point.x << "," << point.y;
  EXPECT_EQ(GETPIXEL(window.handle, 239, 199), 0x090909u);
}

}  // namespace
