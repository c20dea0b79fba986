#include <halvex/controls.h>

#include "core/strings/line_ends.h"
#include "core/window/backend.h"
#include "core/window/controls/control_kinds.h"
#include "core/window/window_table.h"
#include "win32/commands/w32_listview.h"
#include "win32/commands/w32_notebook.h"
#include "win32/controls/w32_controls.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;  // 0x50000000
constexpr int32_t kStaticBitmap = SS_BITMAP;           // 0xE in the low four bits

constexpr int32_t kComboListHeight = 200;

constexpr DWORD kEditFrame = kChildVisible | WS_BORDER | WS_TABSTOP;
// Lines as a text view has them: Return breaks a line, the view follows the
// cursor down and the vertical bar is always there.
constexpr DWORD kTextLines = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;

struct NativeKind {
  const char* window_class;
  DWORD style;
  bool status_bar = false;
  bool monospace = false;
  bool common = false;           // a common control: initialised first
  void (*made)(HWND) = nullptr;  // settings once it exists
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

// A multi-line edit wraps its lines as the GTK one does.
DWORD edit_style(int32_t style) {
  return (style & HVX_ES_MULTILINE) ? kEditFrame | kTextLines : kEditFrame;
}

// A rich edit is a monospace text view that does not wrap.
DWORD rich_edit_style(int32_t style) {
  DWORD native = kEditFrame | kTextLines | ES_AUTOHSCROLL | WS_HSCROLL;
  return (style & HVX_RE_READONLY) ? native | ES_READONLY : native;
}

// Each radio button is a group of its own, as on GTK, and so starts on.
void radio_made(HWND radio) { SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0); }

NativeKind kind_for(int32_t type, int32_t style) {
  switch (hvx_control_kind(type)) {
    case HVX_CTL_STATUSBAR:
      return {STATUSCLASSNAMEA, kChildVisible, true};
    case HVX_CTL_BUTTON:
      return {"BUTTON", kChildVisible | WS_TABSTOP | ((style & BS_BITMAP) ? BS_BITMAP : 0)};
    case HVX_CTL_EDIT:
      return {"EDIT", edit_style(style)};
    case HVX_CTL_RICHEDIT:
      return {"EDIT", rich_edit_style(style), false, true};
    case HVX_CTL_STATIC:
      return {"STATIC", static_style(style)};
    case HVX_CTL_CHECKBOX:
      return {"BUTTON", kChildVisible | WS_TABSTOP | BS_AUTOCHECKBOX};
    case HVX_CTL_RADIO:
      return {"BUTTON", kChildVisible | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, false, false,
              false, radio_made};
    case HVX_CTL_COMBOBOX:
      return {"COMBOBOX", kChildVisible | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
    case HVX_CTL_LISTVIEW:
      return {WC_LISTVIEWA, hvx_w32_list_view_style(style), false, false, true,
              hvx_w32_list_view_made};
    case HVX_CTL_SCROLLBAR:
      return {"SCROLLBAR", kChildVisible | SBS_HORZ, false, false, false, hvx_w32_scroll_bar_made};
    case HVX_CTL_TAB:
      return {WC_TABCONTROLA, kChildVisible | WS_CLIPSIBLINGS | WS_TABSTOP, false, false, true};
    default:
      return {"STATIC", kChildVisible};
  }
}

HFONT font_for(const NativeKind& kind, const hvx_window_record* window) {
  return kind.monospace ? static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT))
                        : hvx_w32_control_font(window);
}

// A text view's lines end in "\r\n".
std::string initial_text(const NativeKind& kind, const char* text) {
  return (kind.style & ES_MULTILINE) ? hvx_crlf_text(text) : std::string(text);
}

// Sends the control its font and puts it above its siblings.
void finish_control(HWND control, const NativeKind& kind, const hvx_window_record* window) {
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(kind, window)), TRUE);
  // Text views hold as much as the program puts in, as GTK's do.
  if (kind.style & ES_MULTILINE) SendMessageA(control, EM_SETLIMITTEXT, 0, 0);
  SetWindowPos(control, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

void* hvx_backend_create_control(hvx_window_record* record, const hvx_control_request& r) {
  NativeKind kind = kind_for(r.type, r.style);
  int32_t x = r.x, y = r.y, width = r.width, height = r.height;
  if (kind.status_bar) {
    hvx_w32_init_bar_controls();
    x = y = width = height = 0;  // the bar docks itself
  }
  if (kind.common) hvx_w32_init_all_controls();
  // A combo box's height includes its drop-down list.
  if (kind.style & CBS_DROPDOWNLIST) height += kComboListHeight;
  HWND control = CreateWindowExA(0, kind.window_class, initial_text(kind, r.text).c_str(),
                                 kind.style, x, y, width, height, hvx_w32_hwnd(record),
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(r.id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (!control) return nullptr;
  if (kind.status_bar) SendMessageA(control, WM_SIZE, SIZE_RESTORED, 0);
  finish_control(control, kind, record);
  if (kind.made) kind.made(control);
  return control;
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
