#include <halvex/controls.h>

#include "core/window/control_kinds.h"
#include "core/window/window_table.h"
#include "win32/commands/w32_listview.h"
#include "win32/commands/w32_notebook.h"
#include "win32/controls/w32_controls.h"

#include <commctrl.h>

namespace {

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;  // 0x50000000
constexpr int32_t kStaticBitmap = SS_BITMAP;           // 0xE in the low four bits

struct NativeKind {
  const char* window_class;
  DWORD style;
  bool status_bar;
  bool common = false;             // a common control: initialised first
  void (*made)(HWND) = nullptr;    // settings once it exists
};

// Pages of notebooks: multi-line edits that keep their line breaks.
constexpr DWORD kPageStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;

DWORD static_style(int32_t style) {
  if ((style & 0xF) == kStaticBitmap) return kChildVisible | SS_BITMAP;
  DWORD native = kChildVisible | (style & 0x1F);
  if ((style & 0xF) == 0) native |= SS_LEFTNOWORDWRAP;
  return native;
}

NativeKind kind_for(int32_t type, int32_t style) {
  switch (hvx_control_kind(type)) {
    case HVX_CTL_STATUSBAR:
      return {STATUSCLASSNAMEA, kChildVisible, true};
    case HVX_CTL_BUTTON:
      return {"BUTTON", kChildVisible | WS_TABSTOP | ((style & BS_BITMAP) ? BS_BITMAP : 0), false};
    case HVX_CTL_EDIT:
      return {"EDIT", kChildVisible | WS_BORDER | WS_TABSTOP, false};
    case HVX_CTL_STATIC:
      return {"STATIC", static_style(style), false};
    case HVX_CTL_LISTVIEW:
      return {WC_LISTVIEWA, hvx_w32_list_view_style(style), false, true, hvx_w32_list_view_made};
    case HVX_CTL_SCROLLBAR:
      return {"SCROLLBAR", kChildVisible | SBS_HORZ, false, false, hvx_w32_scroll_bar_made};
    case HVX_CTL_TAB:
      return {WC_TABCONTROLA, kChildVisible | WS_CLIPSIBLINGS | WS_TABSTOP, false, true};
    default:
      return {"STATIC", kChildVisible, false};
  }
}

// Sends the control its font and puts it above its siblings.
void finish_control(HWND control, const hvx_window_record* window) {
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(hvx_w32_control_font(window)), TRUE);
  SetWindowPos(control, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

extern "C" int32_t hvx_control(int32_t window, int32_t type, const char* text, int32_t x, int32_t y,
                               int32_t width, int32_t height, int32_t style, int32_t id) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record) return 0;
  NativeKind kind = kind_for(type, style);
  if (kind.status_bar) {
    hvx_w32_init_bar_controls();
    x = y = width = height = 0;  // the bar docks itself
  }
  if (kind.common) hvx_w32_init_all_controls();
  HWND control = CreateWindowExA(0, kind.window_class, text ? text : "", kind.style, x, y, width,
                                 height, hvx_w32_hwnd(record),
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (!control) return 0;
  if (kind.status_bar) SendMessageA(control, WM_SIZE, SIZE_RESTORED, 0);
  finish_control(control, record);
  if (kind.made) kind.made(control);
  hvx_register_control(window, id, control);
  return id;
}

// Detached controls are the pages of notebooks: made hidden in the newest
// window, they join a notebook with their tab.
extern "C" void* CreateControl(int32_t type, const char* text, int32_t, int32_t, int32_t, int32_t,
                               int32_t, int32_t id) {
  int count = hvx_window_count();
  hvx_window_record* window = count > 0 ? hvx_window_at(count - 1) : nullptr;
  if (!window || !hvx_find_live_window(window->handle) ||
      hvx_control_kind(type) != HVX_CTL_RICHEDIT)
    return nullptr;
  HWND page = CreateWindowExA(0, "EDIT", text ? text : "", kPageStyle, 0, 0, 0, 0,
                              hvx_w32_hwnd(window), nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!page) return nullptr;
  SendMessageA(page, WM_SETFONT, reinterpret_cast<WPARAM>(hvx_w32_control_font(window)), FALSE);
  SendMessageA(page, EM_SETLIMITTEXT, 0, 0);  // as long as memory allows
  hvx_w32_add_page(page);
  hvx_register_control(window->handle, id, page);
  return page;
}
