// A window the system destroys is closed for the program too.
#include <windows.h>

#include <gtest/gtest.h>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_session.h"

namespace {

using hvxtest::calls_with;
using hvxtest::recording_handler;

HWND native(int32_t handle) { return static_cast<HWND>(hvx_lookup_window_platform(handle)); }

TEST(WindowClose, DestroyedBySystemIsMarkedClosed) {
  int32_t handle = hvx_openwindow(-1, -1, 200, 100, 0, 0, "destroyed", recording_handler);
  DestroyWindow(native(handle));
  EXPECT_EQ(hvx_window_closed(handle), 1);
  EXPECT_EQ(hvx_closewindow(handle), 0);  // already closed: nothing to do
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 0);
}

}  // namespace
