#include "gtk/menus/gtk_menu_state.h"

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_text.h"

extern "C" {
int32_t g_last_menu_activation_time = 0;
int32_t g_last_menu_id = 0;
int32_t g_hvx_inside_menu_handler = 0;
}

// GTK reports what goes wrong, falls back to the main window and ends a
// block by forgetting its target.
const hvx_menu_rules hvx_backend_menu_rules{true, true, true};

GtkWidget* hvx_gtk_menu_bar(const hvx_window_record* record) {
  const hvx_menu_state* state = hvx_menu_state_of(record, false);
  return state ? static_cast<GtkWidget*>(state->bar) : nullptr;
}

uint32_t hvx_gtk_monotonic_ms() { return static_cast<uint32_t>(g_get_monotonic_time() / 1000); }

void hvx_gtk_menu_label(const char* text, char* out) {
  hvx_gtk_text utf8(text);
  hvx_gtk_convert_win32_menu_mnemonic(utf8.c_str(), out);
}
