// What drawing leaves behind: no GDI objects pile up, and the window's
// controls stay visible over the drawing.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <halvex/canvas.h>
#include <halvex/window.h>

#include "support/win32_program_window.h"
#include "support/win32_screen_pixels.h"

#undef RGB  // the library's RGB, not the system header's macro

namespace {

using hvxtest::win32::ProgramWindow;

// More statements than a process has room for GDI objects (about 65000
// under Wine, 10000 on Windows): a statement that kept even one of its pens,
// brushes or fonts would leave the next allocation failing.
constexpr int kBeyondObjectLimit = 66000;

struct RepeatCase {
  const char* name;
  void (*statement)(int32_t window, int i);
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class Repeated : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(Repeated, StatementLeavesNoGdiObjectsBehind) {
  ProgramWindow window(64, 48);
  hvx_rect(window.handle, 20, 20, 10, 10, 0x000001, -1u);  // a closed box for flood fills
  for (int i = 0; i < kBeyondObjectLimit; ++i) GetParam().statement(window.handle, i);
  hvx_rect(window.handle, 40, 0, 20, 20, -1u, 0x123456);
  EXPECT_EQ(GETPIXEL(window.handle, 45, 5), 0x123456u);
  LINE(window.handle, 0, 40, 60, 40, 0x654321);
  EXPECT_EQ(GETPIXEL(window.handle, 30, 40), 0x654321u);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasResources, Repeated,
    ::testing::Values(
        RepeatCase{"Line", [](int32_t w, int i) { LINE(w, 0, i % 40, 30, 5, 0x00FF00); }},
        RepeatCase{"Circle", [](int32_t w, int i) { CIRCLE(w, 10, 10, 2 + i % 5, 0x0000FF, 0xFF0000); }},
        RepeatCase{"Rectangle", [](int32_t w, int i) { hvx_rect(w, i % 20, 2, 8, 6, 0xFFFFFF, 0x808080); }},
        RepeatCase{"RectangleUnderRasterMode",
                   [](int32_t w, int) {
                     hvx_rastermode(w, R2_XORPEN);
                     hvx_rect(w, 2, 2, 8, 6, 0xFFFFFF, 0x808080);
                     hvx_rastermode(w, R2_COPYPEN);
                   }},
        RepeatCase{"Text", [](int32_t w, int) { hvx_print_to_window(w, "a"); }},
        RepeatCase{"FloodFill",
                   [](int32_t w, int i) { FLOODFILL(w, 25, 25, i & 1 ? 0x102030u : 0x302010u); }},
        RepeatCase{"Background", [](int32_t w, int i) { BACKPEN(w, RGB(i % 200, 0, 0)); }},
        RepeatCase{"Font", [](int32_t w, int i) { SETFONT(w, "Arial", 8 + i % 7, 400, 0, 0); }}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

TEST(CanvasResources, ControlsStayVisibleOverTheDrawing) {
  ProgramWindow window(200, 160);
  HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 50, 50, 60, 40,
                               window.hwnd(), nullptr, nullptr, nullptr);
  hvx_register_control(window.handle, 3, label);
  hvx_setwindowcolor(window.handle, 0x000000);
  hvx_rect(window.handle, 0, 0, 200, 160, -1u, 0xFF0000);
  EXPECT_TRUE(hvxtest::win32::screen_shows(window.hwnd(), 10, 10, 0xFF0000));
  uint32_t control_colour = hvxtest::win32::screen_pixel(label, 30, 20);
  EXPECT_NE(control_colour, 0xFF0000u);
  COLORREF window_colour = GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(control_colour, static_cast<uint32_t>((GetRValue(window_colour) << 16) |
                                                  (GetGValue(window_colour) << 8) |
                                                  GetBValue(window_colour)));
}

}  // namespace
