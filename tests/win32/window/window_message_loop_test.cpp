// The message loop and hvx_wait_gui as a program's loop drives them.
#include <windows.h>

#include <gtest/gtest.h>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using hvxtest::calls_with;
using hvxtest::win32::ProgramWindow;
using hvxtest::recording_handler;

TEST(MessageLoop, DispatchesOneMessagePerPass) {
  ProgramWindow window(200, 100, recording_handler);
  hvxtest::win32::pump();
  PostMessageA(window.hwnd(), WM_TIMER, 4, 0);
  PostMessageA(window.hwnd(), WM_TIMER, 5, 0);
  hvx_message_loop();
  EXPECT_EQ(calls_with(HVX_MSG_TIMER), 1);
  EXPECT_EQ(CODE, 4);
  hvx_message_loop();
  EXPECT_EQ(calls_with(HVX_MSG_TIMER), 2);
  EXPECT_EQ(CODE, 5);
}

TEST(MessageLoop, QuitEndsThePassWithZero) {
  ProgramWindow window;
  hvxtest::win32::pump();
  PostQuitMessage(0);
  EXPECT_EQ(hvx_message_loop(), 0);
}

TEST(MessageLoop, WaitGuiDispatchesEverythingQueued) {
  ProgramWindow window(200, 100, recording_handler);
  for (WPARAM id = 1; id <= 3; ++id) PostMessageA(window.hwnd(), WM_TIMER, id, 0);
  EXPECT_EQ(hvx_wait_gui(0), 0);
  EXPECT_EQ(calls_with(HVX_MSG_TIMER), 3);
}

TEST(MessageLoop, WaitGuiWithNegativeTicksReturnsAfterOnePass) {
  ProgramWindow window(200, 100, recording_handler);
  PostMessageA(window.hwnd(), WM_TIMER, 1, 0);
  EXPECT_EQ(hvx_wait_gui(-5), 0);
  EXPECT_EQ(calls_with(HVX_MSG_TIMER), 1);
}

HWND make_edit(HWND parent, int y) {
  return CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, y, 100,
                         20, parent, nullptr, nullptr, nullptr);
}

// With an edit in the active window, Tab moves between its controls, as
// in a dialog.
TEST(MessageLoop, TabMovesBetweenControlsOfAWindowWithAnEdit) {
  ProgramWindow window(200, 120);
  HWND first = make_edit(window.hwnd(), 10);
  HWND second = make_edit(window.hwnd(), 40);
  SetForegroundWindow(window.hwnd());
  SetActiveWindow(window.hwnd());
  SetFocus(first);
  ASSERT_EQ(GetFocus(), first);
  hvxtest::win32::pump();
  PostMessageA(first, WM_KEYDOWN, VK_TAB, 1);
  PostMessageA(first, WM_KEYUP, VK_TAB, 0xC0000001);
  hvx_message_loop();
  EXPECT_EQ(GetFocus(), second);
}

}  // namespace
