// The Win32 2D screen's own ways, read back from the screen itself: the
// popup covering the root window, the back buffer stretched over it,
// exclusive mode, written pixels under later frames, and its answers
// without a screen.
#include <gtest/gtest.h>

#include <halvex.h>

#include "screen2d/win32/w32_screen_session.h"
#include "support/win32_session.h"

namespace {

using namespace hvxtest::screen2d;
using hvxtest::win32::screen_shows;

// The screen pixel over back-buffer pixel (x, y) of a width x height buffer.
bool buffer_shows(int x, int y, int width, int height, uint32_t expected) {
  // Aims at the middle of the stretched pixel. For an 800 wide buffer on a 1024 wide display, x =
  // 399 gives (408576 + 512) / 800 = 511 and x = 400 gives 512, so neighbours at an edge stay
  // apart.
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  return screen_shows(screen_window(), (x * sw + sw / 2) / width, (y * sh + sh / 2) / height,
                      expected);
}

TEST(Win32ScreenOpen, PopupCoversTheRootWindowAndStretchesTheBackBuffer) {
  OpenScreen screen(800, 600);
  ASSERT_EQ(screen.result, 0);
  HWND window = screen_window();
  ASSERT_NE(window, nullptr);
  RECT rect = {};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(BackBuffer, 1);
  EXPECT_EQ(FrontBuffer, 2);
  EXPECT_EQ(hvx_2d_screen_width(), 800);
  EXPECT_EQ(hvx_2d_screen_height(), 600);
  FILLSCREEN(rgb(0, 0, 255));
  // Fills the bottom right quarter. Pixel (399, 299) is the last one before its corner, so a
  // stretch that shifts or smears the edge is noticed there.
  DrawRect(400, 300, 400, 300, rgb(255, 0, 0));
  FLIP(1);
  EXPECT_TRUE(buffer_shows(100, 100, 800, 600, kBlue));
  EXPECT_TRUE(buffer_shows(600, 450, 800, 600, kRed));
  EXPECT_TRUE(buffer_shows(399, 299, 800, 600, kBlue));
}

TEST(Win32ScreenOpen, ExclusiveModeThatFailsFallsBackToTheCoveringWindow) {
  SetEnvironmentVariableA("HVX_2D_EXCLUSIVE", "1");
  // getenv answers from the C runtime's own copy of the environment, which SetEnvironmentVariableA
  // does not update, so the variable is set through both.
  _putenv("HVX_2D_EXCLUSIVE=1");
  {
    OpenScreen screen(333, 222);
    ASSERT_EQ(screen.result, 0);
    RECT rect = {};
    GetWindowRect(screen_window(), &rect);
    // Only a lower bound is checked: the window must be at least as large as the buffer, whatever
    // size the display has.
    EXPECT_GE(rect.right - rect.left, 333);
    EXPECT_GE(rect.bottom - rect.top, 222);
  }
  // An empty value removes the variable, so later cases in this process open their screens without
  // it. The block above has already closed this one.
  _putenv("HVX_2D_EXCLUSIVE=");
}

TEST(Win32ScreenPixels, WrittenPixelsStayUnderLaterFramesUntilFillscreen) {
  OpenScreen screen;
  FILLSCREEN(rgb(0, 0, 255));
  WritePixel(3, 3, rgb(255, 0, 0));
  FLIP(1);
  // There is no FILLSCREEN before this, so the second frame adds to the first: the red pixel has
  // to survive the flip and appear beside the new rectangle.
  DrawRect(20, 20, 10, 10, rgb(0, 255, 0));
  FLIP(1);
  EXPECT_TRUE(shows(3, 3, kRed));
  EXPECT_TRUE(shows(25, 25, kGreen));
  FILLSCREEN(rgb(0, 0, 255));
  FLIP(1);
  EXPECT_TRUE(shows(3, 3, kBlue));
  EXPECT_TRUE(shows(25, 25, kBlue));
}

TEST(Win32ScreenNeutral, AnswersWithoutAScreen) {
  EXPECT_EQ(FLIP(0), 0);
  EXPECT_STREQ(GETKEY(), "");
  int32_t w = 0, h = 0;
  GETSCREENSIZE(&w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(ATTACHSCREEN(12345, 0, 0), -1);
  EXPECT_EQ(CREATESCREEN(70000, 70000, 32, nullptr), -1);
  EXPECT_EQ(FLIP(1), 0);
}

}  // namespace
