// Notebooks of text pages: page identifiers, tabs with a close button and
// focusing a page.
#include <halvex/controls.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "core/window/control_table.h"
#include "core/window/window_table.h"
#include "win32/commands/w32_notebook.h"
#include "win32/controls/w32_controls.h"

namespace {

// Pages of this notebook answer to their identifiers as control ids.
constexpr int kTextPageNotebook = 200;
constexpr int kCloseSize = 16;
constexpr int kCloseInset = 3;
constexpr UINT_PTR kFocusTimer = 0x4856;
// Room at the end of a tab's title for its close button.
constexpr char kCloseRoom[] = "       ";

int page_count(HWND notebook) {
  return static_cast<int>(SendMessageA(notebook, TCM_GETITEMCOUNT, 0, 0));
}

// The page of tab index, kept as the tab's own data.
HWND page_at(HWND notebook, int index) {
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  if (!SendMessageA(notebook, TCM_GETITEMA, static_cast<WPARAM>(index),
                    reinterpret_cast<LPARAM>(&item)))
    return nullptr;
  return reinterpret_cast<HWND>(item.lParam);
}

// A rectangle of the notebook's client area in its parent's client area.
RECT in_parent(HWND notebook, RECT area) {
  MapWindowPoints(notebook, GetParent(notebook), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// The button sits at the end of the tab's title: on the right of a
// horizontal tab, at the top of a left tab (its title reads upwards) and at
// the bottom of a right one.
POINT close_button_spot(HWND notebook, RECT tab) {
  LONG style = GetWindowLongA(notebook, GWL_STYLE);
  if (!(style & TCS_VERTICAL))
    return POINT{tab.right - kCloseSize - kCloseInset, (tab.top + tab.bottom - kCloseSize) / 2};
  LONG left = (tab.left + tab.right - kCloseSize) / 2;
  if (style & TCS_RIGHT) return POINT{left, tab.bottom - kCloseSize - kCloseInset};
  return POINT{left, tab.top + kCloseInset};
}

void place_close_button(HWND notebook, int index, HWND button) {
  if (!hvx_w32_notebook_tabs_shown(notebook)) {
    ShowWindow(button, SW_HIDE);
    return;
  }
  RECT tab{};
  SendMessageA(notebook, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
  POINT spot = close_button_spot(notebook, in_parent(notebook, tab));
  SetWindowPos(button, HWND_TOP, spot.x, spot.y, kCloseSize, kCloseSize,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

HWND make_close_button(HWND notebook) {
  HWND button = CreateWindowExA(0, "BUTTON", "X", WS_CHILD | BS_PUSHBUTTON | BS_FLAT, 0, 0,
                                kCloseSize, kCloseSize, GetParent(notebook), nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (button)
    SendMessageA(button, WM_SETFONT, SendMessageA(notebook, WM_GETFONT, 0, 0), FALSE);
  return button;
}

void answer_to_identifier(hvx_w32_page* page) {
  if (!page->notebook || page->ident < 0 || GetDlgCtrlID(page->notebook) != kTextPageNotebook) return;
  hvx_control_record* notebook = hvx_find_control_by_platform(page->notebook);
  if (!notebook) return;
  hvx_control_record* known = hvx_find_control(notebook->window, page->ident);
  if (!known || known->platform != page->page)
    hvx_register_control(notebook->window, page->ident, page->page);
}

void join(HWND notebook, hvx_w32_page* page, const char* title) {
  std::string caption = std::string(title ? title : "") + kCloseRoom;
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = caption.data();
  item.lParam = reinterpret_cast<LPARAM>(page->page);
  int count = page_count(notebook);
  SendMessageA(notebook, TCM_INSERTITEMA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
  if (GetParent(page->page) != GetParent(notebook)) SetParent(page->page, GetParent(notebook));
  page->notebook = notebook;
  page->close = make_close_button(notebook);
}

void CALLBACK focus_now(HWND page, UINT, UINT_PTR timer, DWORD) {
  KillTimer(page, timer);
  SetFocus(page);
}

// The user's click that chose the page is over before the page takes the
// focus: a list or tab would take it back on the button's release.
void focus_later(HWND page) { SetTimer(page, kFocusTimer, USER_TIMER_MINIMUM, focus_now); }

}  // namespace

bool hvx_w32_is_notebook(HWND control) { return hvx_w32_has_class(control, WC_TABCONTROLA); }

HWND hvx_w32_notebook_or_null(void* handle) {
  auto* hwnd = static_cast<HWND>(handle);
  return hwnd && IsWindow(hwnd) && hvx_w32_is_notebook(hwnd) ? hwnd : nullptr;
}

void hvx_w32_notebook_layout(HWND notebook) {
  RECT area = hvx_w32_notebook_page_area(notebook);
  int current = static_cast<int>(SendMessageA(notebook, TCM_GETCURSEL, 0, 0));
  int count = page_count(notebook);
  for (int index = 0; index < count; ++index) {
    HWND page = page_at(notebook, index);
    hvx_w32_page* known = hvx_w32_find_page(page);
    if (!known) continue;
    if (known->close) place_close_button(notebook, index, known->close);
    if (index != current) {
      ShowWindow(page, SW_HIDE);
      continue;
    }
    SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

void hvx_w32_notebook_switched(HWND notebook) {
  hvx_w32_notebook_layout(notebook);
  HWND page = page_at(notebook, static_cast<int>(SendMessageA(notebook, TCM_GETCURSEL, 0, 0)));
  if (hvx_w32_find_page(page)) focus_later(page);
}

extern "C" {

void hvx_gtk_set_pgident(void* page, int32_t identifier) {
  hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page));
  if (!known) return;
  known->ident = identifier;
  answer_to_identifier(known);
}

void hvx_gtk_notebook_set_page_tab(void* notebook, void* page, const char* title,
                                   hvx_page_tab_callback callback, void* user_data) {
  HWND book = hvx_w32_notebook_or_null(notebook);
  hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page));
  if (!book || !known) return;
  // A page of another notebook keeps its place.
  if (known->notebook && known->notebook != book) return;
  if (!known->notebook) join(book, known, title);
  known->callback = callback;
  known->user_data = user_data;
  answer_to_identifier(known);
  // A new tab may deepen the tab strip that the look allows for.
  hvx_w32_notebook_relook(book);
}

void hvx_notebook_focus_page(void* notebook, int32_t index) {
  HWND book = hvx_w32_notebook_or_null(notebook);
  if (!book || index < 0 || index >= page_count(book)) return;
  SendMessageA(book, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  hvx_w32_notebook_switched(book);
}

}  // extern "C"
