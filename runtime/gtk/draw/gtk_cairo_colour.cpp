#include "gtk/draw/gtk_cairo_colour.h"

#include "screen2d/palette.h"

namespace {

double channel(uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFFu) / 255.0; }

}  // namespace

void hvx_gtk_set_source_rgb24(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0));
}

void hvx_gtk_set_source_colour(cairo_t* cr, uint32_t colour) {
  hvx_gtk_set_source_rgb24(cr, hvx_resolve_colour(colour));
}
