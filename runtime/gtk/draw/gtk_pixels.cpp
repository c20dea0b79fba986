// Reading back what the canvas holds.
#include "core/window/backend.h"

#include "gtk/draw/gtk_canvas.h"
#include "gtk/draw/gtk_canvas_pixels.h"
#include "gtk/window/gtk_window.h"

hvx_colour hvx_backend_pixel(hvx_window_record* record, int32_t x, int32_t y) {
  GtkWidget* toplevel = hvx_gtk_record_toplevel(record);
  if (!toplevel) return 0;
  cairo_surface_t* canvas = hvx_gtk_canvas_ensure(toplevel, hvx_gtk_draw_area(toplevel));
  if (!canvas) return 0;
  hvx_canvas_pixels pixels(canvas);
  return pixels.contains(x, y) ? pixels.rgb(x, y) : 0;
}
