#include "support/desktop.h"

#include <windows.h>

#include <commctrl.h>

#include <halvex/controls.h>

#include <cstdlib>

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

bool focus_control(int32_t window, int32_t id) {
  auto* control = static_cast<HWND>(GetControlWidget(window, id));
  if (!IsWindow(control) || !focus(window)) return false;
  std::free(SETFOCUS(window, id));
  return loop_until([control] { return GetFocus() == control; });
}

void click(int32_t window, int x, int y) {
  if (HWND hwnd = native(window)) win32::click(hwnd, x, y);
}

void key_down(int vk) { win32::key_down(static_cast<WORD>(vk)); }
void key_up(int vk) { win32::key_up(static_cast<WORD>(vk)); }

void key_tap(int vk) {
  key_down(vk);
  key_up(vk);
}

uint32_t pixel(int32_t window, int x, int y) {
  HWND hwnd = native(window);
  return hwnd ? win32::screen_pixel(hwnd, x, y) : kNoPixel;
}

void request_close(int32_t window) {
  if (HWND hwnd = native(window)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

std::string status_text(int32_t window, int32_t id, int pane) {
  auto* bar = static_cast<HWND>(GetControlWidget(window, id));
  if (!IsWindow(bar)) return "<none>";
  char text[512] = "";
  SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text));
  return text;
}

PageEdge::PageEdge() : size_(4096) {
  base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD old;
  VirtualProtect(base_ + size_, size_, PAGE_NOACCESS, &old);
}

PageEdge::~PageEdge() { VirtualFree(base_, 0, MEM_RELEASE); }

}  // namespace hvxtest::desktop
