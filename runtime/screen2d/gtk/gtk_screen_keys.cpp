// The screen's keys: the drawing area's key callbacks, GETKEY and WAITKEY.
#include <cstdlib>

#include <halvex/screen2d.h>

#include "gtk/input/gtk_key_map.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_fallback.h"
#include "screen2d/screen_clock.h"

namespace {

gboolean on_key_press(GtkWidget*, GdkEventKey* key, gpointer) {
  hvx_gtk_set_key_down(key->keyval, true);
  hvx_gtk_store_typed_char(key);
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  // The handler is not called from inside the GTK callback; the flag leaves that to
  // hvx_2d_deliver_owed_char after a pump. Returning FALSE lets GTK pass the key on.
  if (screen.handler) screen.owed_char = true;
  return FALSE;
}

gboolean on_key_release(GtkWidget*, GdkEventKey* key, gpointer) {
  hvx_gtk_set_key_down(key->keyval, false);
  // Only this buffer is emptied. A text in hvx_gtk_pending_key survives the release, so GETKEY can
  // still return it after the key has gone up.
  hvx_gtk_keybuf[0] = '\0';
  return FALSE;
}

}  // namespace

void hvx_2d_connect_keys(GtkWidget* area) {
  g_signal_connect(area, "key-press-event", G_CALLBACK(on_key_press), nullptr);
  g_signal_connect(area, "key-release-event", G_CALLBACK(on_key_release), nullptr);
}

void hvx_2d_disconnect_keys(GtkWidget* area) {
  // Function and data must both match those given in hvx_2d_connect_keys, or the handler stays
  // connected.
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_key_press), nullptr);
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_key_release), nullptr);
}

void hvx_2d_clear_key_texts() {
  hvx_gtk_keybuf[0] = '\0';
  hvx_gtk_pending_key[0] = '\0';
}

extern "C" {

const char* GETKEY(void) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok) return hvx_2d_fallback_getkey();
  static char key[16];
  hvx_2d_screen_pump();
  if (screen.area && gtk_widget_get_can_focus(screen.area) && !gtk_widget_has_focus(screen.area))
    gtk_widget_grab_focus(screen.area);
  // The pending text goes first. It is copied before the clearing because the pointer leads into
  // the very buffers that are emptied. The copy holds 15 bytes at most and lasts until the next
  // call.
  const char* text = hvx_gtk_pending_key[0] ? hvx_gtk_pending_key : hvx_gtk_keybuf;
  g_strlcpy(key, text, sizeof key);
  if (key[0]) hvx_2d_clear_key_texts();
  return key;
}

void WAITKEY(int32_t interval_ms) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  // An interval of 0 becomes 1 ms and 5000 becomes 1000 ms, so the loop neither spins nor reacts
  // too slowly.
  int32_t pause = interval_ms < 1 ? 1 : (interval_ms > 1000 ? 1000 : interval_ms);
  // A screen that the user closed is not open either, but it must not fall back to the terminal:
  // it skips the loop below and ends the process.
  if (!screen.ok && !screen.close_requested) {
    hvx_2d_fallback_waitkey();
    return;
  }
  while (!screen.close_requested) {
    // The key is left in the buffer, so a GETKEY afterwards can fetch it. The second test, after
    // the pump, saves one sleep when the key has just come in.
    if (hvx_gtk_keybuf[0]) return;
    hvx_2d_iterate_while_busy(4096);
    hvx_2d_deliver_owed_char();
    if (hvx_gtk_keybuf[0]) return;
    hvx_2d_sleep_ms(pause);
  }
  std::exit(0);
}

}  // extern "C"
