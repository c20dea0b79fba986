#include "gtk/draw/gtk_canvas_pixels.h"

hvx_canvas_pixels::hvx_canvas_pixels(cairo_surface_t* canvas) {
  cairo_surface_flush(canvas);
  data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas));
  width = cairo_image_surface_get_width(canvas);
  height = cairo_image_surface_get_height(canvas);
  stride = cairo_image_surface_get_stride(canvas) / 4;
}
