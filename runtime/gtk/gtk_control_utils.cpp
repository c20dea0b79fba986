// Enabling controls and small widget helpers for programs.
#include <halvex/controls.h>

#include "gtk/gtk_control.h"

namespace {

int32_t set_enabled(int32_t window, int32_t id, int32_t enable) {
  GtkWidget* widget = hvx_gtk_control_widget(window, id);
  if (!widget) return 0;
  gtk_widget_set_sensitive(widget, enable != 0);
  return 1;
}

}  // namespace

extern "C" {

int32_t ENABLECONTROL(int32_t window, int32_t id, int32_t enable) {
  return set_enabled(window, id, enable);
}

int32_t EnableControl(int32_t window, int32_t id, int32_t enable) {
  return set_enabled(window, id, enable);
}

void hvx_gtk_widget_show_all(void* widget) {
  if (GTK_IS_WIDGET(widget)) gtk_widget_show_all(GTK_WIDGET(widget));
}

void hvx_gtk_configure_scrolled_window(void* widget) {
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return;
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(widget);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_AUTOMATIC, GTK_POLICY_ALWAYS);
  // With overlay scrolling off the bars take space of their own instead of floating over the
  // content.
  gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
}

// Hands back the object even if nothing was stored. No destroy function is registered, so the
// value stays the caller's to free, and a null value removes the key.
void* hvx_g_object_set_data_ptr(void* object, const char* key, void* value) {
  if (G_IS_OBJECT(object) && key) g_object_set_data(G_OBJECT(object), key, value);
  return object;
}

}  // extern "C"
