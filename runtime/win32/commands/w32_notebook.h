// Notebooks over SysTabControl32: each page is a multi-line edit, a sibling
// of the tab control laid over its display area, shown while its tab is
// the current one. A page's tab has a close button beside it.
#pragma once

#include <windows.h>

#include <cstdint>

#include <halvex/controls.h>

struct hvx_w32_page {
  HWND page;
  HWND notebook;  // null until the page has a tab
  HWND close;     // the tab's close button, or null
  hvx_page_tab_callback callback;
  void* user_data;
  int32_t ident;
  bool dirty;
  bool watched;
  bool loading;  // the library's own change, which leaves the page clean
};

bool hvx_w32_is_notebook(HWND control);
// The handle as a notebook's window, or null.
HWND hvx_w32_notebook_or_null(void* handle);

// A page made by CreateControl; the record of a known page, or null.
void hvx_w32_add_page(HWND page);
hvx_w32_page* hvx_w32_find_page(HWND page);

// The notebook's look: whether its tabs show, and the part of its parent's
// client area that its pages take.
bool hvx_w32_notebook_tabs_shown(HWND notebook);
RECT hvx_w32_notebook_page_area(HWND notebook);
// Lays the control out again for its look, then its pages.
void hvx_w32_notebook_relook(HWND notebook);

// Shows the notebook's current page over its display area, hides the rest,
// and lays out the close buttons.
void hvx_w32_notebook_layout(HWND notebook);

// The current page changed by the user's tab click: it is shown and focused.
void hvx_w32_notebook_switched(HWND notebook);

// WM_COMMAND from a page or a close button; true when it was one of them
// (a page's own notifications are the notebook's, not the program's).
bool hvx_w32_page_command(HWND from, int32_t code);
