// The window procedure: which handler message each window message becomes.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include <halvex/canvas.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"
#include "win32/window/w32_system_dlls.h"

namespace {

using hvxtest::calls_with;
using hvxtest::handler_calls;
using hvxtest::win32::ProgramWindow;
using hvxtest::recording_handler;

int32_t g_menu_seen = 0;

int menu_handler() {
  if (hvx_get_message() == HVX_MSG_MENUPICK) g_menu_seen = hvx_get_menunum();
  return recording_handler();
}

struct CommandCase {
  const char* name;
  WORD low;
  WORD notify;
  bool from_control;
  int32_t message;
  int32_t control_id;  // CONTROLID for 273, the menu number for 32771
  int32_t notify_code;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class Command : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Command, BecomesControlNotificationOrMenuPick) {
  const CommandCase& c = GetParam();
  ProgramWindow window(200, 100, menu_handler);
  HWND control = c.from_control ? CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 10, 10,
                                                  window.hwnd(), nullptr, nullptr, nullptr)
                                : nullptr;
  handler_calls().clear();
  LRESULT result = SendMessageA(window.hwnd(), WM_COMMAND, MAKEWPARAM(c.low, c.notify),
                                reinterpret_cast<LPARAM>(control));
  EXPECT_EQ(result, 0);
  ASSERT_EQ(handler_calls().size(), 1u);
  EXPECT_EQ(handler_calls()[0].message, c.message);
  if (c.message == HVX_MSG_COMMAND) {
    EXPECT_EQ(handler_calls()[0].control_id, c.control_id);
    EXPECT_EQ(handler_calls()[0].notify_code, c.notify_code);
  } else {
    EXPECT_EQ(g_menu_seen, c.control_id);
  }
  EXPECT_EQ(hvx_get_message(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowProcedure, Command,
    ::testing::Values(CommandCase{"ButtonClick", 12, 0, true, HVX_MSG_COMMAND, 12, 0},
                      CommandCase{"EditChange", 30, EN_CHANGE, false, HVX_MSG_COMMAND, 30, EN_CHANGE},
                      CommandCase{"HighControlId", 40000, 1, true, HVX_MSG_COMMAND, 40000, 1},
                      CommandCase{"MenuPick", 7, 0, false, HVX_MSG_MENUPICK, 7, 0},
                      CommandCase{"MenuPickAbove32767IsNegative", 40000, 0, false,
                                  HVX_MSG_MENUPICK, 40000 - 65536, 0}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST(WindowProcedure, TimerMessageSetsCode) {
  ProgramWindow window(200, 100, recording_handler);
  CODE = 0;
  SendMessageA(window.hwnd(), WM_TIMER, 9, 0);
  EXPECT_EQ(calls_with(HVX_MSG_TIMER), 1);
  EXPECT_EQ(CODE, 9);
}

TEST(WindowProcedure, ResizeDeliversSize) {
  ProgramWindow window(200, 100, recording_handler);
  handler_calls().clear();
  SetWindowPos(window.hwnd(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_GE(calls_with(HVX_MSG_SIZE), 1);
  EXPECT_EQ(hvx_get_message(), 0);
}

struct ColourCase {
  const char* name;
  UINT message;
  int background_index;
  int text_index;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class ControlColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ControlColour, UsesTheSystemColours) {
  const ColourCase& c = GetParam();
  ProgramWindow window;
  HDC dc = GetDC(window.hwnd());
  SetBkColor(dc, RGB(1, 2, 3));
  SetTextColor(dc, RGB(4, 5, 6));
  LRESULT brush = SendMessageA(window.hwnd(), c.message, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(c.background_index));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(c.background_index));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(c.text_index));
  ReleaseDC(window.hwnd(), dc);
}

INSTANTIATE_TEST_SUITE_P(
    WindowProcedure, ControlColour,
    ::testing::Values(ColourCase{"Button", WM_CTLCOLORBTN, COLOR_WINDOW, COLOR_WINDOWTEXT},
                      ColourCase{"Static", WM_CTLCOLORSTATIC, COLOR_WINDOW, COLOR_WINDOWTEXT},
                      ColourCase{"Dialog", WM_CTLCOLORDLG, COLOR_3DFACE, COLOR_BTNTEXT}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

HWND make_status_bar(HWND parent) {
  using Init = void(WINAPI*)();
  auto init = reinterpret_cast<Init>(hvx_w32_system_proc("comctl32.dll", "InitCommonControls"));
  if (init) init();
  return CreateWindowExA(0, "msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                         nullptr, nullptr, nullptr);
}

int bottom_in_parent(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  POINT corner{rect.right, rect.bottom};
  ScreenToClient(GetParent(child), &corner);
  return corner.y;
}

TEST(WindowProcedure, ResizeRedocksStatusBarsAtTheBottom) {
  ProgramWindow window(300, 200);
  HWND bar = make_status_bar(window.hwnd());
  ASSERT_NE(bar, nullptr);
  hvx_register_control(window.handle, 5, bar);
  HWND plain = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20,
                               window.hwnd(), nullptr, nullptr, nullptr);
  hvx_register_control(window.handle, 6, plain);
  SetWindowPos(window.hwnd(), nullptr, 0, 0, 500, 420, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(bottom_in_parent(bar), window.client_size().cy);
  EXPECT_EQ(bottom_in_parent(plain), 30);
}

TEST(WindowProcedure, MessagesForOtherWindowsGetDefaultProcessing) {
  // A window of the class that was never registered in the table.
  ProgramWindow registered;
  HWND stray = CreateWindowExA(0, "HalvexWindowClass", "stray", WS_OVERLAPPED, 0, 0, 50, 50,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(stray, nullptr);
  handler_calls().clear();
  SendMessageA(stray, WM_COMMAND, 7, 0);
  SendMessageA(stray, WM_CLOSE, 0, 0);
  EXPECT_TRUE(handler_calls().empty());
  EXPECT_FALSE(IsWindow(stray));  // default processing of WM_CLOSE destroys
}

// What an erase message paints on the given device context.
uint32_t erased_pixel(HWND window, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 300);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  LRESULT result = SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
  COLORREF pixel = GetPixel(memory, x, y);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EXPECT_EQ(result, 1);
  return (GetRValue(pixel) << 16) | (GetGValue(pixel) << 8) | GetBValue(pixel);
}

uint32_t system_window_colour() {
  COLORREF colour = GetSysColor(COLOR_WINDOW);
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

TEST(WindowProcedure, EraseWithoutDrawingShowsTheSystemWindowColour) {
  ProgramWindow window;
  EXPECT_EQ(erased_pixel(window.hwnd(), 10, 10), system_window_colour());
}

TEST(WindowProcedure, EraseCopiesTheDrawing) {
  ProgramWindow window;
  hvx_rect(window.handle, 0, 0, 40, 40, 0xFFFFFFFFu, 0x336699);
  EXPECT_EQ(erased_pixel(window.hwnd(), 10, 10), 0x336699u);
}

// After a resize the buffer is gone until the next drawing; the background
// colour still fills the window.
TEST(WindowProcedure, EraseAfterResizeFillsWithTheBackground) {
  ProgramWindow window;
  hvx_setwindowcolor(window.handle, 0x204060);
  hvx_rect(window.handle, 0, 0, 40, 40, 0xFFFFFFFFu, 0x336699);
  SetWindowPos(window.hwnd(), nullptr, 0, 0, 420, 330, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(erased_pixel(window.hwnd(), 10, 10), 0x204060u);
}

}  // namespace
