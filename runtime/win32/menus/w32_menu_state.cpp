#include "win32/menus/w32_menu_state.h"

#include <new>

#include "win32/window/w32_window_state.h"

hvx_w32_menu_state* hvx_w32_menu_state_of(hvx_window_record* record, bool create) {
  if (!record || !record->backend) return nullptr;
  hvx_w32_menu_state*& menu = record->backend->menu;
  if (!menu && create) menu = new (std::nothrow) hvx_w32_menu_state{};
  return menu;
}

// Every statement uses the target: there is no fall-back to the main window.
hvx_w32_menu_state* hvx_w32_target_menu_state() {
  return hvx_w32_menu_state_of(hvx_find_open_window(g_hvx_menu_target_window), false);
}
