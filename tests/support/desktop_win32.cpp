#include "support/desktop.h"

#include <windows.h>

#include <halvex/program.h>

#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_screen_pixels.h"
#include "support/win32_session.h"

namespace hvxtest::desktop {

namespace {

HWND native(int32_t window) { return static_cast<HWND>(hvx_lookup_window_platform(window)); }

}  // namespace

bool loop_until(const std::function<bool()>& condition, int timeout_ms) {
  return win32::pump_until(condition, timeout_ms);
}

void loop_for(int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    win32::pump();
    Sleep(5);
  }
}

bool shown(int32_t window) {
  HWND hwnd = native(window);
  return hwnd && IsWindowVisible(hwnd);
}

bool focus(int32_t window) {
  HWND hwnd = native(window);
  if (!hwnd) return false;
  SetForegroundWindow(hwnd);
  return loop_until([hwnd] { return GetForegroundWindow() == hwnd; });
}

void click(int32_t window, int x, int y) {
  if (HWND hwnd = native(window)) win32::click(hwnd, x, y);
}

void button_down(int32_t window, int x, int y) {
  if (HWND hwnd = native(window)) win32::move_pointer(hwnd, x, y);
  win32::button1_down();
}

void button_up() { win32::button1_up(); }

void key_down(int vk) { win32::key_down(static_cast<WORD>(vk)); }
void key_up(int vk) { win32::key_up(static_cast<WORD>(vk)); }

void key_tap(int vk) {
  key_down(vk);
  key_up(vk);
}

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
}

uint32_t pixel(int32_t window, int x, int y) {
  HWND hwnd = native(window);
  return hwnd ? win32::screen_pixel(hwnd, x, y) : kNoPixel;
}

bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return pixel(window, x, y) == expected; }, timeout_ms);
}

void request_close(int32_t window) {
  if (HWND hwnd = native(window)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace hvxtest::desktop
