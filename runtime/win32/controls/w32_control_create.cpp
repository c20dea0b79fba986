#include <halvex/controls.h>

#include "core/window/control_kinds.h"
#include "win32/controls/w32_controls.h"

#include <commctrl.h>

namespace {

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;  // 0x50000000
constexpr int32_t kStaticBitmap = SS_BITMAP;           // 0xE in the low four bits

struct NativeKind {
  const char* window_class;
  DWORD style;
  bool status_bar;
};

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
  HWND control = CreateWindowExA(0, kind.window_class, text ? text : "", kind.style, x, y, width,
                                 height, hvx_w32_hwnd(record),
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (!control) return 0;
  if (kind.status_bar) SendMessageA(control, WM_SIZE, SIZE_RESTORED, 0);
  finish_control(control, record);
  hvx_register_control(window, id, control);
  return id;
}
