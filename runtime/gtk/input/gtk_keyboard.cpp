#include "gtk/input/gtk_keyboard.h"

#include <halvex/input.h>

#include "core/window/backend.h"
#include "core/window/input/key_messages.h"
#include "core/handlers.h"
#include "core/window/window_table.h"
#include "core/program_state.h"
#include "gtk/input/gtk_key_map.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

void filter_key(const GdkEventKey* key) {
  bool press = key->type == GDK_KEY_PRESS;
  hvx_gtk_set_key_down(key->keyval, press);
  hvx_gtk_keybuf[0] = '\0';
  if (!press) return;
  hvx_gtk_store_typed_char(key);
  int32_t vk = hvx_gtk_vk_from_keyval(key->keyval);
  if (vk) hvx_deliver_key_press(vk);
}

// Sits in front of GTK's own dispatch, so it sees every event of the process
// first and then always passes it on.
void filter_event(GdkEvent* event, gpointer) {
  if (hvx_gtk_toolkit_ready() && (event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE))
    filter_key(&event->key);
  gtk_main_do_event(event);
}

gboolean on_area_key_press(GtkWidget*, GdkEventKey* key, gpointer) {
  hvx_gtk_set_key_down(key->keyval, true);
  hvx_gtk_store_typed_char(key);
  return FALSE;
}

gboolean on_area_key_release(GtkWidget*, GdkEventKey* key, gpointer) {
  hvx_gtk_set_key_down(key->keyval, false);
  hvx_gtk_keybuf[0] = '\0';
  return FALSE;
}

}  // namespace

void hvx_gtk_install_key_filter() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  gdk_event_handler_set(filter_event, nullptr, nullptr);
}

void hvx_gtk_connect_draw_area_keys(GtkWidget* area) {
  gtk_widget_set_can_focus(area, TRUE);
  gtk_widget_add_events(area, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
  g_signal_connect(area, "key-press-event", G_CALLBACK(on_area_key_press), nullptr);
  g_signal_connect(area, "key-release-event", G_CALLBACK(on_area_key_release), nullptr);
}

// Button 1 belongs to the 2D screen's click latch; without a screen it reads 0.
int32_t hvx_backend_key_state(int32_t vk) {
  if (vk == 1 || !hvx_gtk_toolkit_ready()) return 0;
  for (int i = 0; i < 32; ++i) gtk_main_iteration_do(FALSE);
  return hvx_gtk_vk_down[vk & 0xFF] ? 1 : 0;
}
