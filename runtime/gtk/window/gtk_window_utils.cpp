// Showing and hiding windows and controls, and calls that have nothing to
// do on this back end.
#include <gtk/gtk.h>

#include <halvex/window.h>

#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_window.h"

namespace {

GtkWidget* target_widget(int32_t handle, int32_t control_id) {
  if (!control_id) return hvx_gtk_toplevel(handle);
  if (!hvx_gtk_toplevel(handle)) return nullptr;
  return hvx_gtk_resolve_control_widget(handle, control_id);
}

}  // namespace

extern "C" {

int32_t hvx_showwindow(int32_t handle, int32_t show, int32_t control_id) {
  GtkWidget* widget = target_widget(handle, control_id);
  if (!widget) return 0;
  if (!show) {
    gtk_widget_hide(widget);
    return 0;
  }
  gtk_widget_show(widget);
  return 1;
}

void hvx_rastermode(int32_t, int32_t) {}

void hvx_gtk_wine_fixup_window(void*) {}

void hvx_gtk_win_fixup_window(void*) {}

}  // extern "C"
