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
  return static_cast<LONG>((pixel * 65535LL + extent / 2) / (extent > 1 ? extent - 1 : 1));
}

INPUT pointer_move(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return mouse_input(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                     absolute(point.x, GetSystemMetrics(SM_CXSCREEN)),
                     absolute(point.y, GetSystemMetrics(SM_CYSCREEN)));
}

// Returns once the window's thread is back in its message loop: a message
// sent from another thread is taken in only there.
void wait_for_message_loop(HWND window) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored);
}

}  // namespace

void move_pointer(HWND window, int x, int y) {
  INPUT move = pointer_move(window, x, y);
  SendInput(1, &move, sizeof(INPUT));
}

// As a user clicks: the pointer arrives, the program has taken in the move
// (under Wine a press that follows a move at once, while the program is still
// busy, can reach a window other than the one under the pointer), then the
// button goes down and up.
void click(HWND window, int x, int y) {
  move_pointer(window, x, y);
  wait_for_message_loop(window);
  INPUT press[] = {mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)};
  SendInput(sizeof press / sizeof press[0], press, sizeof(INPUT));
}

void click_centre(HWND control) {
  RECT rect;
  GetClientRect(control, &rect);
  click(control, (rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
}

}  // namespace hvxtest::win32
