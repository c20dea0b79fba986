// What the screen shows of a window, read back from the screen itself.
#pragma once

#include <windows.h>

#include <cstdint>

namespace hvxtest::win32 {

inline constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// The screen's pixel at client coordinates of `window` as 0x00RRGGBB, or
// kNoPixel when it cannot be read.
uint32_t screen_pixel(HWND window, int x, int y);

// Pumps messages until the screen shows `expected` at (x, y).
bool screen_shows(HWND window, int x, int y, uint32_t expected, int timeout_ms = 5000);

}  // namespace hvxtest::win32
