// Items of the current popup, separators and nested popups.
#include "core/window/backend.h"
#include "win32/menus/w32_menu_state.h"

// Bit 0 of the flags is the system's own greyed flag, as on GTK; the other
// bits are ignored.
hvx_menu_entry hvx_backend_menu_item(const hvx_window_record*, hvx_menu_state& state,
                                     const char* text, int32_t flags, int32_t id, bool check) {
  HMENU menu = hvx_w32_menu(state.current);
  const int position = GetMenuItemCount(menu);
  const UINT kind = MF_STRING | ((flags & 1) ? MF_GRAYED : 0u);
  if (position < 0 || !AppendMenuA(menu, kind, static_cast<UINT_PTR>(id < 0 ? 0 : id), text))
    return {};
  return {menu, position, check};
}

void hvx_backend_menu_separator(hvx_menu_state& state) {
  AppendMenuA(hvx_w32_menu(state.current), MF_SEPARATOR, 0, nullptr);
}

void* hvx_backend_menu_popup(hvx_menu_state& state, const char* title) {
  HMENU popup = CreatePopupMenu();
  if (popup && !AppendMenuA(hvx_w32_menu(state.current), MF_POPUP | MF_STRING,
                            reinterpret_cast<UINT_PTR>(popup), title)) {
    DestroyMenu(popup);
    return nullptr;
  }
  return popup;
}
