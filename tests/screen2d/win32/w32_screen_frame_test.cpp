// Frames of the Win32 2D screen read back from the screen itself: the popup
// covering the root window, the back buffer stretched over it, rectangles,
// the overlay, written pixels and the text canvas.
#include <gtest/gtest.h>

#include <halvex.h>

#include "screen2d/win32/w32_screen_session.h"
#include "support/win32_session.h"

namespace {

using namespace hvxtest::screen2d;
using hvxtest::win32::screen_pixel;
using hvxtest::win32::screen_shows;

// The screen pixel over back-buffer pixel (x, y) of a width x height buffer.
bool buffer_shows(int x, int y, int width, int height, uint32_t expected) {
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
  DrawRect(400, 300, 400, 300, rgb(255, 0, 0));
  FLIP(1);
  EXPECT_TRUE(buffer_shows(100, 100, 800, 600, kBlue));
  EXPECT_TRUE(buffer_shows(600, 450, 800, 600, kRed));
  EXPECT_TRUE(buffer_shows(399, 299, 800, 600, kBlue));
}

TEST(Win32ScreenOpen, ExclusiveModeThatFailsFallsBackToTheCoveringWindow) {
  SetEnvironmentVariableA("HVX_2D_EXCLUSIVE", "1");
  _putenv("HVX_2D_EXCLUSIVE=1");
  {
    OpenScreen screen(333, 222);
    ASSERT_EQ(screen.result, 0);
    RECT rect = {};
    GetWindowRect(screen_window(), &rect);
    EXPECT_GE(rect.right - rect.left, 333);
    EXPECT_GE(rect.bottom - rect.top, 222);
  }
  _putenv("HVX_2D_EXCLUSIVE=");
}

struct FrameCase {
  const char* name;
  void (*build)();
  int x, y;
  uint32_t expected;
};

void background_only() { FILLSCREEN(rgb(0, 255, 0)); }
void rectangles_in_order() {
  FILLSCREEN(0);
  DrawRect(10, 10, 50, 50, rgb(255, 0, 0));
  DrawRect(30, 30, 50, 50, rgb(0, 0, 255));
}
void overlay_text() {
  FILLSCREEN(0);
  WriteText(0, 0, "WWWWMMMMHHHH");
}
void written_pixel() {
  FILLSCREEN(rgb(0, 0, 255));
  WritePixel(0, 0, rgb(255, 0, 0));
}
void locked_buffer_clears() {
  FILLSCREEN(rgb(0, 255, 0));
  WritePixel(0, 0, rgb(255, 0, 0));
  LOCKBUFFER();
  UNLOCKBUFFER();
}
void circle_on_the_screen() {
  FILLSCREEN(0);
  CIRCLE(0, 100, 100, 20, rgb(0, 255, 0), rgb(0, 255, 0));
}

class Win32ScreenFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Win32ScreenFrames, ShowsWhatTheFrameHolds) {
  const FrameCase& c = GetParam();
  OpenScreen screen;
  ASSERT_EQ(screen.result, 0);
  c.build();
  FLIP(1);
  if (c.expected == 0xE6E6E6) {
    // Somewhere along the text line the overlay's own colour shows.
    auto seen = [&] {
      for (int x = 0; x < 120; ++x)
        for (int y = 14; y < 30; ++y)
          if (screen_pixel(screen_window(), x, y) == c.expected) return true;
      return false;
    };
    EXPECT_TRUE(hvxtest::win32::pump_until(seen));
    return;
  }
  EXPECT_TRUE(shows(c.x, c.y, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Win32ScreenFrames,
    ::testing::Values(FrameCase{"background", background_only, 5, 5, kGreen},
                      FrameCase{"first_rectangle", rectangles_in_order, 15, 15, kRed},
                      FrameCase{"later_rectangle_on_top", rectangles_in_order, 40, 40, kBlue},
                      FrameCase{"overlay_colour", overlay_text, 0, 0, 0xE6E6E6},
                      FrameCase{"written_pixel", written_pixel, 0, 0, kRed},
                      FrameCase{"lockbuffer_clears", locked_buffer_clears, 0, 0, kGreen},
                      FrameCase{"circle", circle_on_the_screen, 100, 100, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Win32ScreenPixels, WrittenPixelsStayUnderLaterFramesUntilFillscreen) {
  OpenScreen screen;
  FILLSCREEN(rgb(0, 0, 255));
  WritePixel(3, 3, rgb(255, 0, 0));
  FLIP(1);
  DrawRect(20, 20, 10, 10, rgb(0, 255, 0));
  FLIP(1);
  EXPECT_TRUE(shows(3, 3, kRed));
  EXPECT_TRUE(shows(25, 25, kGreen));
  FILLSCREEN(rgb(0, 0, 255));
  FLIP(1);
  EXPECT_TRUE(shows(3, 3, kBlue));
  EXPECT_TRUE(shows(25, 25, kBlue));
}

TEST(Win32ScreenPixels, BufferPointerIsTheBackBuffer) {
  OpenScreen screen(64, 32);
  FILLSCREEN(rgb(1, 2, 3));
  EXPECT_EQ(GetBufferPitch(), 64 * 4);
  auto* pixels = static_cast<uint32_t*>(GetBufferPointer());
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[0], 0xFF010203u);
  WritePixel(63, 31, rgb(9, 8, 7));
  EXPECT_EQ(pixels[64 * 32 - 1], 0xFF090807u);
}

TEST(Win32ScreenNeutral, AnswersWithoutAScreen) {
  EXPECT_EQ(FLIP(0), 0);
  EXPECT_STREQ(GETKEY(), "");
  int32_t w = 0, h = 0;
  GETSCREENSIZE(&w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(hvx_2d_screen_width(), 640);
  EXPECT_EQ(hvx_2d_screen_height(), 480);
  EXPECT_EQ(GetBufferPointer(), nullptr);
  EXPECT_EQ(ATTACHSCREEN(12345, 0, 0), -1);
  EXPECT_EQ(CREATESCREEN(70000, 70000, 32, nullptr), -1);
  EXPECT_EQ(FLIP(1), 0);
}

}  // namespace
