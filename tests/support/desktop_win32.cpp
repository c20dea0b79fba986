#include "support/desktop.h"

#include <windows.h>

#include <halvex/controls.h>
#include <halvex/program.h>

#include <commctrl.h>

#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_screen_pixels.h"
#include "support/win32_session.h"
#include "win32/commands/w32_notebook.h"

namespace hvxtest::desktop {

namespace {

HWND native(int32_t window) { return static_cast<HWND>(hvx_lookup_window_platform(window)); }

constexpr int kCloseRoom = 22;

// A rectangle of a control's client area in its window's client area.
bool area_of(HWND control, RECT part, Area* area) {
  if (part.right <= part.left || part.bottom <= part.top) return false;
  MapWindowPoints(control, GetParent(control), reinterpret_cast<POINT*>(&part), 2);
  *area = Area{part.left, part.top, part.right - part.left, part.bottom - part.top};
  return true;
}

bool visible_area(HWND control, Area* area) {
  RECT whole{};
  return control && IsWindowVisible(control) && GetClientRect(control, &whole) &&
         area_of(control, whole, area);
}

}  // namespace

bool list_cell(int32_t window, int32_t list, int row, int column, Area* area) {
  auto* control = static_cast<HWND>(GetControlWidget(window, list));
  if (!control) return false;
  return loop_until([&] {
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    return IsWindowVisible(control) &&
           SendMessageA(control, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&cell)) &&
           area_of(control, cell, area);
  });
}

bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area) {
  auto* book = static_cast<HWND>(GetControlWidget(window, notebook));
  if (!book) return false;
  return loop_until([&] {
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    if (!SendMessageA(book, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
      return false;
    if (close_button) {
      hvx_w32_page* page = hvx_w32_find_page(reinterpret_cast<HWND>(item.lParam));
      return page && visible_area(page->close, area);
    }
    RECT tab{};
    if (!IsWindowVisible(book) ||
        !SendMessageA(book, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab)))
      return false;
    tab.right -= kCloseRoom;  // the title, beside its close button
    return area_of(book, tab, area);
  });
}

bool page_focused(void* page) { return page && GetFocus() == static_cast<HWND>(page); }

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

}  // namespace hvxtest::desktop
