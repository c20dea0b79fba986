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

}  // namespace
