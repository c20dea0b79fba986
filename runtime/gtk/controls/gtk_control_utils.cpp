// Enabling controls and small widget helpers for programs.
#include <halvex/controls.h>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"

int32_t hvx_backend_enable_control(const hvx_control_record* control, int32_t enable) {
  if (!GTK_IS_WIDGET(control->platform)) return 0;
  gtk_widget_set_sensitive(GTK_WIDGET(control->platform), enable != 0);
  return 1;
}

extern "C" {

void hvx_gtk_widget_show_all(void* widget) {
  if (GTK_IS_WIDGET(widget)) gtk_widget_show_all(GTK_WIDGET(widget));
}

void hvx_gtk_configure_scrolled_window(void* widget) {
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return;
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(widget);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_AUTOMATIC, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
}

void* hvx_g_object_set_data_ptr(void* object, const char* key, void* value) {
  if (G_IS_OBJECT(object) && key) g_object_set_data(G_OBJECT(object), key, value);
  return object;
}

}  // extern "C"
