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

HMENU bar_of(int32_t window) {
  HWND hwnd = native(window);
  return hwnd ? GetMenu(hwnd) : nullptr;
}

// Depth first through a popup and the popups inside it.
bool find_item(HMENU menu, int32_t id, int depth, MenuItem& out) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const UINT position = static_cast<UINT>(i);
    if (HMENU popup = GetSubMenu(menu, i)) {
      if (find_item(popup, id, depth + 1, out)) return true;
    } else if (GetMenuItemID(menu, i) == static_cast<UINT>(id)) {
      const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
      out = {true, (state & (MF_GRAYED | MF_DISABLED)) == 0, (state & MF_CHECKED) != 0, depth};
      return true;
    }
  }
  return false;
}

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

MenuItem menu_item(int32_t window, int32_t id) {
  MenuItem out;
  HMENU bar = bar_of(window);
  const int titles = bar ? GetMenuItemCount(bar) : 0;
  for (int t = 0; t < titles; ++t)
    if (HMENU menu = GetSubMenu(bar, t))
      if (find_item(menu, id, 0, out)) break;
  return out;
}

int menu_titles(int32_t window) {
  HMENU bar = bar_of(window);
  return bar ? GetMenuItemCount(bar) : 0;
}

bool menu_title_enabled(int32_t window, int position) {
  HMENU bar = bar_of(window);
  if (!bar || position < 0 || position >= GetMenuItemCount(bar)) return false;
  return (GetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace hvxtest::desktop
