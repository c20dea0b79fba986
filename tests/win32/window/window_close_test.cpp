// Closing windows: from the title bar, by the program, by the system.
#include <windows.h>

#include <gtest/gtest.h>

#include <halvex/program.h>
#include <halvex/window.h>

#include "core/program_state.h"
#include "support/handler_log.h"
#include "support/win32_session.h"

namespace {

using hvxtest::calls_with;
using hvxtest::recording_handler;

HWND native(int32_t handle) { return static_cast<HWND>(hvx_lookup_window_platform(handle)); }

int32_t g_closing = 0;

int closes_itself() {
  recording_handler();
  if (hvx_get_message() == HVX_MSG_CLOSE) hvx_closewindow(g_closing);
  return 0;
}

TEST(WindowClose, HandlerMayCloseTheWindowItself) {
  g_closing = hvx_openwindow(-1, -1, 200, 100, 0, 0, "self", closes_itself);
  HWND window = native(g_closing);
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 1);
  EXPECT_EQ(hvx_window_closed(g_closing), 1);
}

// The main window's record loses its handle, but the main handle is kept,
// so the old handle reads as closed.
TEST(WindowClose, ClosingTheMainWindowForgetsItsHandle) {
  int32_t main_window = hvx_openwindow(-1, -1, 200, 100, 0, 0, "main", nullptr);
  int32_t other = hvx_openwindow(-1, -1, 200, 100, 0, 0, "other", nullptr);
  HWND window = native(main_window);
  hvx_closewindow(main_window);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(hvx_lookup_window_platform(main_window), nullptr);
  EXPECT_EQ(g_main_window_handle, main_window);
  EXPECT_EQ(hvx_window_closed(main_window), 1);
  EXPECT_EQ(hvx_window_closed(other), 0);
}

TEST(WindowClose, DestroyedBySystemIsMarkedClosed) {
  int32_t handle = hvx_openwindow(-1, -1, 200, 100, 0, 0, "destroyed", recording_handler);
  DestroyWindow(native(handle));
  EXPECT_EQ(hvx_window_closed(handle), 1);
  EXPECT_EQ(hvx_closewindow(handle), 0);  // already closed: nothing to do
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 0);
}

}  // namespace
