// Drawing into the window's back buffer, read back with GETPIXEL and from
// the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <utility>
#include <vector>
#include <string>

#include <halvex/canvas.h>
#include <halvex/window.h>

#include "support/win32_program_window.h"
#include "support/win32_screen_pixels.h"
#include "support/win32_session.h"

// The library's RGB (0x00RRGGBB), not the system header's macro.
#undef RGB

namespace {

using hvxtest::win32::ProgramWindow;

constexpr uint32_t kBackground = 0x0C1228;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kNone = 0xFFFFFFFFu;

class Canvas : public ::testing::Test {
 protected:
  void SetUp() override { hvx_setwindowcolor(window.handle, kBackground); }

  ProgramWindow window{200, 160};
};

TEST_F(Canvas, DrawingSurvivesARepaint) {
  hvx_rect(window.handle, 20, 20, 40, 40, kNone, kRed);
  RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_TRUE(hvxtest::win32::screen_shows(window.hwnd(), 30, 30, kRed));
}

TEST_F(Canvas, ResizeClearsToTheBackground) {
  hvx_rect(window.handle, 10, 10, 50, 50, kNone, kRed);
  ASSERT_EQ(GETPIXEL(window.handle, 20, 20), kRed);
  SetWindowPos(window.hwnd(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(GETPIXEL(window.handle, 20, 20), kBackground);
  SIZE size = window.client_size();
  EXPECT_EQ(GETPIXEL(window.handle, size.cx - 1, size.cy - 1), kBackground);
}

// The system may send a size message that changes nothing (Wine does when it
// brings a window in line with the X server's); the drawing stays.
TEST_F(Canvas, SizeMessageOfTheSameSizeKeepsTheDrawing) {
  hvx_rect(window.handle, 10, 10, 50, 50, kNone, kRed);
  SIZE size = window.client_size();
  SendMessageA(window.hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
  EXPECT_EQ(GETPIXEL(window.handle, 20, 20), kRed);
  EXPECT_TRUE(hvxtest::win32::screen_shows(window.hwnd(), 20, 20, kRed));
}

// Each channel of c lies between those of a and b (edge smoothing blends
// text and background).
bool between(uint32_t c, uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    uint32_t x = (c >> shift) & 0xFF, lo = (a >> shift) & 0xFF, hi = (b >> shift) & 0xFF;
    if (lo > hi) std::swap(lo, hi);
    if (x < lo || x > hi) return false;
  }
  return true;
}

TEST_F(Canvas, TextBeforeAnyFrontPenIsDarkGreen) {
  hvx_print_to_window(window.handle, "MMMM");
  int green = 0, stray = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      uint32_t pixel = GETPIXEL(window.handle, x, y);
      green += pixel == 0x007800;
      stray += !between(pixel, 0x007800, kBackground);
    }
  EXPECT_GT(green, 10);
  EXPECT_EQ(stray, 0);  // transparent background: only text over background
}

TEST_F(Canvas, TextGoesToThePenPositionWhichDoesNotMove) {
  MOVE(window.handle, 100, 100);
  FRONTPEN(window.handle, kRed);
  hvx_print_to_window(window.handle, "MM");
  hvx_print_to_window(window.handle, nullptr);
  auto red_in = [&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (GETPIXEL(window.handle, x, y) == kRed) return true;
    return false;
  };
  EXPECT_FALSE(red_in(0, 0, 100, 100));
  EXPECT_TRUE(red_in(100, 100, 140, 130));
}

int text_height(int32_t handle) {
  int lowest = -1;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 120; ++x)
      if (GETPIXEL(handle, x, y) == kRed) lowest = y;
  return lowest + 1;
}

TEST_F(Canvas, FontSizeIsInPoints) {
  FRONTPEN(window.handle, kRed);
  SETFONT(window.handle, "Arial", 40, 700, 0, 0);
  hvx_print_to_window(window.handle, "H");
  int large = text_height(window.handle);
  hvx_setwindowcolor(window.handle, kBackground);
  SETFONT(window.handle, "Arial", 10, 400, 0, 0);
  hvx_print_to_window(window.handle, "H");
  int small = text_height(window.handle);
  EXPECT_GT(large, 2 * small);
  SETFONT(window.handle, "Arial", 40, 400, 0, 3);  // a control's font: not the window's
  hvx_setwindowcolor(window.handle, kBackground);
  hvx_print_to_window(window.handle, "H");
  EXPECT_EQ(text_height(window.handle), small);
}

// One primitive drawn on the background, then pixels that must hold.
struct PrimitiveCase {
  const char* name;
  std::function<void(int32_t)> draw;
  std::vector<std::pair<POINT, uint32_t>> pixels;
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, DrawsExactlyThesePixels) {
  ProgramWindow window(200, 160);
  hvx_setwindowcolor(window.handle, kBackground);
  GetParam().draw(window.handle);
  for (const auto& [point, colour] : GetParam().pixels)
    EXPECT_EQ(GETPIXEL(window.handle, point.x, point.y), colour) << point.x << "," << point.y;
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, Primitive,
    ::testing::Values(
        PrimitiveCase{"OutlinedRectangle",
                      [](int32_t w) { hvx_rect(w, 10, 20, 30, 40, kBlue, kNone); },
                      {{{10, 20}, kBlue}, {{39, 30}, kBlue}, {{20, 59}, kBlue},
                       {{20, 30}, kBackground}, {{40, 30}, kBackground}}},
        PrimitiveCase{"OutlineOverFill",
                      [](int32_t w) { hvx_rect(w, 10, 20, 30, 40, kBlue, kRed); },
                      {{{10, 30}, kBlue}, {{20, 30}, kRed}}},
        PrimitiveCase{"ZeroWidthRectangleDrawsNothing",
                      [](int32_t w) { hvx_rect(w, 10, 20, 0, 40, kBlue, kRed); },
                      {{{10, 20}, kBackground}, {{10, 30}, kBackground}}},
        PrimitiveCase{"NegativeHeightRectangleDrawsNothing",
                      [](int32_t w) { hvx_rect(w, 10, 20, 30, -5, kBlue, kRed); },
                      {{{10, 20}, kBackground}, {{10, 16}, kBackground}}},
        PrimitiveCase{"PaletteBitIsDropped",
                      [](int32_t w) { hvx_rect(w, 10, 20, 30, 40, kNone, 0x01FF0000); },
                      {{{20, 30}, kRed}}},
        PrimitiveCase{"LineStopsBeforeItsEnd",
                      [](int32_t w) { LINE(w, 10, 10, 50, 10, kRed); },
                      {{{10, 10}, kRed}, {{49, 10}, kRed}, {{50, 10}, kBackground},
                       {{30, 11}, kBackground}}},
        PrimitiveCase{"LineWidthFromLineStyle",
                      [](int32_t w) {
                        SETLINESTYLE(w, 0, 5);
                        LINE(w, 10, 50, 90, 50, kRed);
                      },
                      {{{50, 48}, kRed}, {{50, 52}, kRed}, {{50, 55}, kBackground}}},
        PrimitiveCase{"LineWidthBelowOneIsOne",
                      [](int32_t w) {
                        SETLINESTYLE(w, 0, -3);
                        LINE(w, 10, 50, 90, 50, kRed);
                      },
                      {{{50, 50}, kRed}, {{50, 49}, kBackground}, {{50, 51}, kBackground}}},
        PrimitiveCase{"FilledCircleWithOutline",
                      [](int32_t w) { CIRCLE(w, 80, 80, 30, kRed, kBlue); },
                      {{{80, 80}, kRed}, {{50, 80}, kBlue}, {{80, 50}, kBlue},
                       {{45, 80}, kBackground}, {{52, 52}, kBackground}}},
        PrimitiveCase{"RasterModeInvertsAndIsRestoredPerPrimitive",
                      [](int32_t w) {
                        hvx_rastermode(w, R2_NOT);
                        hvx_rect(w, 10, 10, 20, 20, kNone, kRed);
                        hvx_rastermode(w, 0);
                        hvx_rect(w, 50, 10, 20, 20, kNone, kRed);
                      },
                      {{{15, 15}, 0xFFFFFF ^ kBackground}, {{55, 15}, kRed}}},
        PrimitiveCase{"RasterModeAppliesToLines",
                      [](int32_t w) {
                        hvx_rastermode(w, R2_NOT);
                        LINE(w, 10, 90, 60, 90, kRed);
                      },
                      {{{30, 90}, 0xFFFFFF ^ kBackground}}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return std::string(info.param.name); });

TEST_F(Canvas, FloodFillFillsTheEnclosedRegionOnly) {
  hvx_rect(window.handle, 20, 20, 60, 60, kBlue, kNone);
  FLOODFILL(window.handle, 40, 40, kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 40, 40), kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 21, 78), kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 20, 40), kBlue);
  EXPECT_EQ(GETPIXEL(window.handle, 10, 10), kBackground);
  EXPECT_TRUE(hvxtest::win32::screen_shows(window.hwnd(), 40, 40, kRed));
}

// Filling with the seed's own colour, given with the palette bit, changes
// nothing and returns.
TEST_F(Canvas, FloodFillWithTheSeedColourChangesNothing) {
  hvx_rect(window.handle, 20, 20, 60, 60, kNone, kRed);
  FLOODFILL(window.handle, 40, 40, kRed);
  FLOODFILL(window.handle, 40, 40, 0x01000000u | kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 40, 40), kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 10, 10), kBackground);
}

TEST_F(Canvas, FloodFillDropsThePaletteBit) {
  FLOODFILL(window.handle, 5, 5, 0x01000000u | kBlue);
  EXPECT_EQ(GETPIXEL(window.handle, 150, 150), kBlue);
}

TEST_F(Canvas, FloodFillOutsideTheBufferDoesNothing) {
  FLOODFILL(window.handle, -1, 5, kRed);
  FLOODFILL(window.handle, 500, 500, kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 5, 5), kBackground);
}

TEST_F(Canvas, DeviceContextIsTheWindowsOwn) {
  intptr_t hdc = GetHDC(window.handle);
  ASSERT_NE(hdc, 0);
  EXPECT_EQ(WindowFromDC(reinterpret_cast<HDC>(hdc)), window.hwnd());
  ReleaseHDC(window.handle, hdc);
  ReleaseHDC(window.handle, 0);
}

TEST(CanvasBadInput, ReleasingAContextOfAWindowNotOpenDoesNothing) {
  int32_t closed = hvx_openwindow(0, 0, 50, 50, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  for (int32_t handle : {0, -1, 777, closed}) ReleaseHDC(handle, 0);
}

}  // namespace
