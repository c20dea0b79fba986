/*
 * Reads single pixels from the desktop's device context, so whatever covers the window is read
 * too, and polls them while messages are pumped.
 */
#include "support/win32_screen_pixels.h"

#include "support/win32_session.h"

namespace hvxtest::win32 {

uint32_t screen_pixel(HWND window, int x, int y) {
  POINT point{x, y};
  if (!ClientToScreen(window, &point)) return kNoPixel;
  HDC screen = GetDC(nullptr);
  if (!screen) return kNoPixel;
  COLORREF pixel = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  if (pixel == CLR_INVALID) return kNoPixel;
  // A COLORREF keeps red in its low byte, so pure red, 0x0000FF there, becomes 0xFF0000.
  return (GetRValue(pixel) << 16) | (GetGValue(pixel) << 8) | GetBValue(pixel);
}

bool screen_shows(HWND window, int x, int y, uint32_t expected, int timeout_ms) {
  return pump_until([&] { return screen_pixel(window, x, y) == expected; }, timeout_ms);
}

}  // namespace hvxtest::win32
