#include "gtk/menus/gtk_menu_state.h"

#include <new>

#include "core/program_state.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_window_state.h"

extern "C" {
int32_t g_last_menu_activation_time = 0;
int32_t g_last_menu_id = 0;
int32_t g_hvx_inside_menu_handler = 0;
}

hvx_gtk_menu_state* hvx_gtk_menu_state_of(hvx_window_record* record, bool create) {
  if (!record || !record->backend) return nullptr;
  hvx_gtk_menu_state*& menu = record->backend->menu;
  if (!menu && create) menu = new (std::nothrow) hvx_gtk_menu_state{};
  return menu;
}

hvx_window_record* hvx_gtk_menu_window() {
  int32_t handle = g_hvx_menu_target_window ? g_hvx_menu_target_window : g_main_window_handle;
  return hvx_find_open_window(handle);
}

uint32_t hvx_gtk_monotonic_ms() { return static_cast<uint32_t>(g_get_monotonic_time() / 1000); }

void hvx_gtk_menu_label(const char* text, char* out) {
  hvx_gtk_text utf8(text);
  hvx_gtk_convert_win32_menu_mnemonic(utf8.c_str(), out);
}
