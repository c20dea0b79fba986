// A program window opened through the library, for Win32 tests.
#pragma once

#include <windows.h>

#include <cstdint>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/win32_session.h"

namespace hvxtest::win32 {

class ProgramWindow {
 public:
  explicit ProgramWindow(int32_t width = 320, int32_t height = 240, hvx_handler handler = nullptr,
                         uint32_t flags = 0)
      : handle(hvx_openwindow(40, 40, width, height, flags, 0, "win32 test", handler)) {}
  ~ProgramWindow() { hvx_closewindow(handle); }
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  HWND hwnd() const { return static_cast<HWND>(hvx_lookup_window_platform(handle)); }

  // Key input reaches the foreground window's thread only: a test that
  // presses keys waits for the window to be in front first.
  bool wait_for_foreground() const {
    SetForegroundWindow(hwnd());
    return pump_until([&] { return GetForegroundWindow() == hwnd(); });
  }

  SIZE client_size() const {
    RECT rect{};
    GetClientRect(hwnd(), &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
  }

  const int32_t handle;
};

}  // namespace hvxtest::win32
