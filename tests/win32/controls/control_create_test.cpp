// Creating native controls: class and style per type, the window font for
// later controls, status bars that dock themselves, and bad input.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <ostream>
#include <string>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/window.h>

#include "support/win32_control_fixture.h"

namespace {

constexpr int32_t kId = 40;

class ControlCreate : public hvxtest::win32::ControlFixture {
 protected:
  HWND native_window() const { return static_cast<HWND>(hvx_lookup_window_platform(window_)); }
};

std::string class_of(HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// The style each window was asked for at creation, as the system saw it
// (an edit, for one, takes its border out of its style once created).
std::map<HWND, uint32_t>& requested_styles() {
  static std::map<HWND, uint32_t> styles;
  return styles;
}

LRESULT CALLBACK watch_creation(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    auto* create = reinterpret_cast<CBT_CREATEWNDA*>(lparam);
    requested_styles()[reinterpret_cast<HWND>(wparam)] = static_cast<uint32_t>(create->lpcs->style);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

uint32_t created_style(HWND hwnd) { return requested_styles()[hwnd]; }

struct KindCase {
  const char* name;
  int32_t type;
  int32_t style;
  const char* window_class;
  uint32_t native_style;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class ControlKind : public ControlCreate, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ControlKind, GetsClassAndStyle) {
  const KindCase& c = GetParam();
  HHOOK hook = SetWindowsHookExA(WH_CBT, watch_creation, nullptr, GetCurrentThreadId());
  ASSERT_EQ(hvx_control(window_, c.type, "text", 10, 10, 120, 24, c.style, kId), kId);
  UnhookWindowsHookEx(hook);
  HWND hwnd = control(kId);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), native_window());
  EXPECT_EQ(GetDlgCtrlID(hwnd), kId);
  EXPECT_STRCASEEQ(class_of(hwnd).c_str(), c.window_class);
  EXPECT_EQ(created_style(hwnd), c.native_style) << std::hex << created_style(hwnd);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ControlKind,
    ::testing::Values(KindCase{"LeftStatic", 130, 0, "STATIC", 0x5000000C},
                      KindCase{"CentredStatic", 82, 1, "STATIC", 0x50000001},
                      KindCase{"RightStatic", 130, 2, "STATIC", 0x50000002},
                      KindCase{"StaticKeepsLowFiveBits", 130, 0x21, "STATIC", 0x50000001},
                      KindCase{"StaticBit4", 130, 0x10, "STATIC", 0x5000001C},
                      KindCase{"BitmapStatic", 130, 0xE, "STATIC", 0x5000000E},
                      KindCase{"Button", 128, 0, "BUTTON", 0x50010000},
                      KindCase{"BitmapButton", 80, 0x80, "BUTTON", 0x50010080},
                      // Multi-line: ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL.
                      KindCase{"MultiLineEdit", 129, 0x4, "EDIT", 0x50A11044},
                      // A rich edit does not wrap: ES_AUTOHSCROLL | WS_HSCROLL besides.
                      KindCase{"RichEdit", 10, 0, "EDIT", 0x50B110C4},
                      KindCase{"ReadOnlyRichEdit", 136, 0x08000000, "EDIT", 0x50B118C4},
                      KindCase{"Edit", 81, 0, "EDIT", 0x50810000},
                      KindCase{"Combo", 84, 0, "COMBOBOX", 0x50210003},
                      KindCase{"CheckBox", 85, 0, "BUTTON", 0x50010003},
                      KindCase{"RadioButtonGroupOfItsOwn", 86, 0, "BUTTON", 0x50030009}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(ControlCreate, RecordKeepsTheStyleArgument) {
  ASSERT_EQ(hvx_control(window_, 130, "x", 0, 0, 50, 20, 0x21, kId), kId);
  EXPECT_TRUE(CONTROLEXISTS(window_, kId));
}

TEST_F(ControlCreate, StatusBarDocksAtTheBottomWhateverTheRectangle) {
  ASSERT_EQ(hvx_control(window_, 12, "ready", 50, 60, 10, 10, 0, kId), kId);
  HWND bar = control(kId);
  EXPECT_STRCASEEQ(class_of(bar).c_str(), "msctls_statusbar32");
  RECT client, rect;
  GetClientRect(native_window(), &client);
  GetWindowRect(bar, &rect);
  MapWindowPoints(nullptr, native_window(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, client.right);
  EXPECT_EQ(rect.bottom, client.bottom);
}

LOGFONTA font_of(HWND hwnd) {
  LOGFONTA font{};
  auto handle = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  GetObjectA(handle, sizeof font, &font);
  return font;
}

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

TEST_F(ControlCreate, WindowFontReachesLaterControlsOnly) {
  ASSERT_EQ(hvx_control(window_, 128, "before", 0, 0, 80, 24, 0, 1), 1);
  SETFONT(window_, "", 0, 700, 1, 0);
  ASSERT_EQ(hvx_control(window_, 128, "after", 0, 30, 80, 24, 0, 2), 2);

  LOGFONTA before = font_of(control(1));
  LOGFONTA stock{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
  EXPECT_STREQ(before.lfFaceName, stock.lfFaceName);
  EXPECT_EQ(before.lfHeight, stock.lfHeight);

  LOGFONTA after = font_of(control(2));
  EXPECT_STREQ(after.lfFaceName, "Times New Roman");
  EXPECT_EQ(after.lfHeight, -MulDiv(12, screen_dpi(), 72));
  EXPECT_EQ(after.lfWeight, 700);
  EXPECT_EQ(after.lfItalic, 1);
}

TEST_F(ControlCreate, WeightBelow600IsNormal) {
  hvx_setfont(window_, "Arial", 20, 599, 0, 0);
  ASSERT_EQ(hvx_control(window_, 130, "x", 0, 0, 80, 24, 0, kId), kId);
  LOGFONTA font = font_of(control(kId));
  EXPECT_STREQ(font.lfFaceName, "Arial");
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfHeight, -MulDiv(20, screen_dpi(), 72));
}

// A control's own font is control_font_test's; one for a control that is
// not there yet is not kept for it, nor made the window's.
TEST_F(ControlCreate, FontForAControlNotYetMadeChangesNothing) {
  SETFONT(window_, "Arial", 30, 700, 1, kId);
  ASSERT_EQ(hvx_control(window_, 130, "x", 0, 0, 80, 24, 0, kId), kId);
  LOGFONTA font = font_of(control(kId));
  LOGFONTA stock{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
  EXPECT_STREQ(font.lfFaceName, stock.lfFaceName);
}

TEST_F(ControlCreate, NewestControlIsOnTopOfItsSiblings) {
  ASSERT_EQ(hvx_control(window_, 130, "under", 0, 0, 80, 24, 0, 1), 1);
  ASSERT_EQ(hvx_control(window_, 128, "over", 0, 0, 80, 24, 0, 2), 2);
  EXPECT_EQ(GetWindow(native_window(), GW_CHILD), control(2));
}

TEST_F(ControlCreate, UnknownOrClosedWindowMakesNothing) {
  EXPECT_EQ(hvx_control(window_ + 100, 128, "x", 0, 0, 10, 10, 0, kId), 0);
  EXPECT_EQ(hvx_control(0, 128, "x", 0, 0, 10, 10, 0, kId), 0);
  int32_t other = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  hvx_closewindow(other);
  EXPECT_EQ(hvx_control(other, 128, "x", 0, 0, 10, 10, 0, kId), 0);
  EXPECT_FALSE(CONTROLEXISTS(other, kId));
  EXPECT_FALSE(CONTROLEXISTS(window_ + 100, kId));
}

TEST_F(ControlCreate, NullTextIsEmpty) {
  ASSERT_EQ(hvx_control(window_, 128, nullptr, 0, 0, 80, 24, 0, kId), kId);
  EXPECT_EQ(GetWindowTextLengthA(control(kId)), 0);
}

}  // namespace
