// Native parts of per-control fonts, colours and scroll bars: the font a
// control is sent, its native colours as a list view keeps them, and the
// scroll bar the window procedure moves for the user.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/program.h>

#include "support/handler_log.h"
#include "support/win32_control_fixture.h"
#include "support/win32_input.h"
#include "support/win32_session.h"

namespace {

constexpr int32_t kId = 5;

LOGFONTA font_of(HWND control) {
  LOGFONTA spec{};
  auto* font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  if (font) GetObjectA(font, sizeof spec, &spec);
  return spec;
}

int pixels_of(int points) {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return -MulDiv(points, dpi, 72);
}

struct FontCase {
  const char* name;
  const char* face;
  int32_t size, weight, flags;
  const char* expected_face;
  int expected_points;
  LONG expected_weight;
  BYTE expected_italic;
};

class ControlFont : public hvxtest::win32::ControlFixture,
                    public testing::WithParamInterface<FontCase> {};

TEST_P(ControlFont, TheControlIsSentItsOwnFont) {
  const FontCase& c = GetParam();
  ASSERT_EQ(hvx_control(window_, 130, "Text", 10, 10, 200, 30, 0, kId), kId);
  SETFONT(window_, c.face, c.size, c.weight, c.flags, kId);
  LOGFONTA spec = font_of(control(kId));
  EXPECT_EQ(std::string(spec.lfFaceName), c.expected_face);
  EXPECT_EQ(spec.lfHeight, pixels_of(c.expected_points));
  EXPECT_EQ(spec.lfWeight, c.expected_weight);
  EXPECT_EQ(spec.lfItalic, c.expected_italic);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ControlFont,
    testing::Values(FontCase{"size_zero_is_eleven", "Arial", 0, 400, 0, "Arial", 11, FW_NORMAL, 0},
                    FontCase{"weight_599_normal", "Arial", 14, 599, 0, "Arial", 14, FW_NORMAL, 0},
                    FontCase{"weight_600_bold", "Arial", 14, 600, 0, "Arial", 14, FW_BOLD, 0},
                    FontCase{"italic", "Arial", 12, 400, 1, "Arial", 12, FW_NORMAL, 1},
                    FontCase{"no_face_is_sans", nullptr, 10, 400, 0, "Sans", 10, FW_NORMAL, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class NativeControls : public hvxtest::win32::ControlFixture {};

TEST_F(NativeControls, ANewFontReplacesTheOldAndOthersKeepTheirs) {
  ASSERT_EQ(hvx_control(window_, 130, "one", 10, 10, 200, 30, 0, kId), kId);
  ASSERT_EQ(hvx_control(window_, 130, "two", 10, 50, 200, 30, 0, kId + 1), kId + 1);
  LRESULT untouched = SendMessageA(control(kId + 1), WM_GETFONT, 0, 0);
  SETFONT(window_, "Arial", 20, 400, 0, kId);
  LRESULT first = SendMessageA(control(kId), WM_GETFONT, 0, 0);
  SETFONT(window_, "Arial", 9, 400, 0, kId);
  EXPECT_NE(SendMessageA(control(kId), WM_GETFONT, 0, 0), first);
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), 0u) << "the old font is deleted";
  EXPECT_EQ(SendMessageA(control(kId + 1), WM_GETFONT, 0, 0), untouched);
}

TEST_F(NativeControls, AListViewTakesItsColoursAsItsOwn) {
  ASSERT_EQ(hvx_control(window_, 11, "", 10, 10, 200, 100, 0, kId), kId);
  SETCONTROLCOLOR(window_, kId, 0xFF0000, 0x0000FF);  // red on blue, as 0x00RRGGBB
  EXPECT_EQ(SendMessageA(control(kId), LVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(RGB(255, 0, 0)));
  EXPECT_EQ(SendMessageA(control(kId), LVM_GETTEXTBKCOLOR, 0, 0),
            static_cast<LRESULT>(RGB(0, 0, 255)));
}

TEST_F(NativeControls, TheUsersClickOnTheArrowMovesTheBarAndIsHeard) {
  hvxtest::handler_calls().clear();
  int32_t window = hvx_openwindow(40, 40, 360, 120, 0, 0, "bar", hvxtest::recording_handler);
  ASSERT_EQ(hvx_control(window, 87, "", 10, 20, 300, 20, 0, kId), kId);
  auto* bar = static_cast<HWND>(GetControlWidget(window, kId));
  EXPECT_EQ(GetWindowLongA(bar, GWL_STYLE) & SBS_VERT, 0);
  SetForegroundWindow(static_cast<HWND>(hvx_lookup_window_platform(window)));
  ASSERT_TRUE(hvxtest::win32::pump_until([&] { return IsWindowVisible(bar) != 0; }));
  RECT area{};
  GetClientRect(bar, &area);
  hvxtest::win32::click(bar, area.right - 4, area.bottom / 2);
  ASSERT_TRUE(hvxtest::win32::pump_until([&] { return GETSCROLLPOS(window, kId) == 1; }));
  ASSERT_FALSE(hvxtest::handler_calls().empty());
  EXPECT_EQ(hvxtest::handler_calls().back().message, HVX_MSG_HSCROLL);
  EXPECT_EQ(hvxtest::handler_calls().back().control_id, kId);
  EXPECT_EQ(QUAL, 1);
  hvx_closewindow(window);
}

}  // namespace
