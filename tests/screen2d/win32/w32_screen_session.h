// A Win32 2D screen opened for one case, and what it shows read back from
// the screen.
#pragma once

#include <windows.h>

#include <halvex.h>

#include "support/win32_screen_pixels.h"

namespace hvxtest::screen2d {

inline constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The library's colour values, not <windows.h>'s COLORREF macro.
inline hvx_colour rgb(int32_t r, int32_t g, int32_t b) { return (RGB)(r, g, b); }

inline HWND screen_window() { return FindWindowA("Halvex2DScreen", "Halvex 2D"); }

struct OpenScreen {
  OpenScreen(int32_t width, int32_t height, hvx_handler handler = nullptr) {
    result = CREATESCREEN(width, height, 32, handler);
  }
  // A back buffer the size of the covering window: no stretching.
  OpenScreen()
      : OpenScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)) {}
  ~OpenScreen() { CLOSESCREEN(); }
  int32_t result;
};

inline bool shows(int x, int y, uint32_t expected) {
  return hvxtest::win32::screen_shows(screen_window(), x, y, expected);
}

}  // namespace hvxtest::screen2d
