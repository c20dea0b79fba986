// Showing and hiding windows and controls, and calls that have nothing to
// do on this back end.
#include <gtk/gtk.h>

#include <halvex/window.h>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_window.h"

int32_t hvx_backend_show(hvx_window_record* record, int32_t show, int32_t control_id) {
  GtkWidget* widget = control_id ? hvx_gtk_resolve_control_widget(record->handle, control_id)
                                 : hvx_gtk_record_toplevel(record);
  if (!widget) return 0;
  if (!show) {
    gtk_widget_hide(widget);
    return 0;
  }
  gtk_widget_show(widget);
  return 1;
}

// Raster operations do not exist for cairo drawing.
void hvx_backend_raster_mode(hvx_window_record*, int32_t) {}

extern "C" void hvx_gtk_wine_fixup_window(void*) {}
