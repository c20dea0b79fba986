// Items of the current popup, separators and nested popups.
#include "core/window/backend.h"
#include "win32/menus/w32_menu_state.h"

// The flags (greyed among them) are not passed on: items start enabled.
hvx_menu_entry hvx_backend_menu_item(const hvx_window_record*, hvx_menu_state& state,
                                     const char* text, int32_t, int32_t id, bool check) {
  HMENU menu = hvx_w32_menu(state.current);
  const int position = GetMenuItemCount(menu);
  if (position < 0 || !AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(id < 0 ? 0 : id), text))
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
