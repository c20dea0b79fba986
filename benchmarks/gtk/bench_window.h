// A program window shown on the display and drawn on once, so that its
// canvas has the drawing area's real size.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include <halvex.h>

#include "gtk/window/gtk_window.h"

namespace hvxbench {

// 0 when there is no display or the window did not come up.
inline int32_t open_shown_window(int32_t width, int32_t height) {
  int32_t window = hvx_openwindow(40, 40, width, height, 0, 0, "benchmark", nullptr);
  if (!window) return 0;
  // A ticking timeout keeps the loop pass from sleeping for want of an event.
  guint tick = g_timeout_add(10, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  hvx_message_loop();
  g_source_remove(tick);
  hvx_rect(window, 0, 0, 1, 1, -1, -1);
  GtkWidget* area = hvx_gtk_draw_area(hvx_gtk_toplevel(window));
  gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
  while (gtk_widget_get_allocated_width(area) != width && g_get_monotonic_time() < deadline)
    hvx_wait_gui(1);
  hvx_rect(window, 0, 0, 1, 1, -1, -1);  // the canvas follows the allocation
  return gtk_widget_get_allocated_width(area) == width ? window : 0;
}

}  // namespace hvxbench
