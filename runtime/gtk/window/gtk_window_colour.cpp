// The window's background colour: canvas, and the widgets around it.
#include <cstdio>

#include "core/window/backend.h"

#include "gtk/draw/gtk_cairo_colour.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/controls/gtk_style.h"
#include "gtk/window/gtk_window.h"

namespace {

unsigned byte_of(uint32_t colour, int shift) { return (colour >> shift) & 0xFFu; }

void erase_canvas(GtkWidget* toplevel, uint32_t colour) {
  cairo_surface_t* canvas = hvx_gtk_canvas_current(toplevel);
  if (!canvas) return;
  cairo_t* cr = cairo_create(canvas);
  hvx_gtk_set_source_rgb24(cr, colour);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(canvas);
  hvx_gtk_canvas_queue_repaint(toplevel);
}

void paint_widget_background(GtkWidget* widget, const char* css, const GdkRGBA& rgba) {
  if (!widget) return;
  hvx_gtk_widget_install_color_css(widget, css);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_widget_override_background_color(widget, GTK_STATE_FLAG_NORMAL, &rgba);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_queue_draw(widget);
}

void paint_window_background(GtkWidget* toplevel, uint32_t colour) {
  unsigned r = byte_of(colour, 16), g = byte_of(colour, 8), b = byte_of(colour, 0);
  char css[128];
  std::snprintf(css, sizeof css,
                "* { background-color: rgb(%u,%u,%u); background-image: none; }", r, g, b);
  const GdkRGBA rgba{r / 255.0, g / 255.0, b / 255.0, 1.0};
  paint_widget_background(toplevel, css, rgba);
  paint_widget_background(hvx_gtk_content_area(toplevel), css, rgba);
  paint_widget_background(hvx_gtk_vbox(toplevel), css, rgba);
}

}  // namespace

void hvx_backend_window_colour(const hvx_window_record* record, hvx_colour colour) {
  if (!GTK_IS_WIDGET(record->platform)) return;
  GtkWidget* toplevel = GTK_WIDGET(record->platform);
  hvx_gtk_set_background(toplevel, colour);
  erase_canvas(toplevel, colour);
  paint_window_background(toplevel, colour);
}
