#include "support/win32_input.h"

namespace hvxtest::win32 {

namespace {

INPUT mouse_input(DWORD flags, LONG x = 0, LONG y = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.dwFlags = flags;
  return input;
}

// Screen pixels in SendInput's absolute units (0 to 65535 across the screen).
LONG absolute(int pixel, int extent) {
  // Half the extent rounds to the nearest unit, and LL widens the product to 64 bits. With an
  // extent of 1920, pixel 0 gives 0 and pixel 1919 gives 65535.
  return static_cast<LONG>((pixel * 65535LL + extent / 2) / (extent > 1 ? extent - 1 : 1));
}

// A pointer event at client coordinates of `window`, with `flags` besides.
INPUT pointer_at(HWND window, int x, int y, DWORD flags = 0) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return mouse_input(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                     absolute(point.x, GetSystemMetrics(SM_CXSCREEN)),
                     absolute(point.y, GetSystemMetrics(SM_CYSCREEN)));
}

}  // namespace

void move_pointer(HWND window, int x, int y) {
  INPUT move = pointer_at(window, x, y);
  SendInput(1, &move, sizeof(INPUT));
}

// The press and release carry the position too: under Wine a button event
// without one lands where the system last saw the pointer, which can still be
// the previous click's place while the display catches up with the move.
void click(HWND window, int x, int y) {
  INPUT inputs[] = {
      pointer_at(window, x, y),
      pointer_at(window, x, y, MOUSEEVENTF_LEFTDOWN),
      pointer_at(window, x, y, MOUSEEVENTF_LEFTUP),
  };
  SendInput(sizeof inputs / sizeof inputs[0], inputs, sizeof(INPUT));
}

void click_centre(HWND control) {
  RECT rect;
  GetClientRect(control, &rect);
  click(control, (rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
}

}  // namespace hvxtest::win32
