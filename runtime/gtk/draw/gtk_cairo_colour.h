// Colour values as cairo sources.
#pragma once

#include <cairo.h>

#include <cstdint>

// 0x00RRGGBB exactly as given; the top byte is ignored.
void hvx_gtk_set_source_rgb24(cairo_t* cr, uint32_t rgb);

// A drawing colour: resolved through the palette first.
void hvx_gtk_set_source_colour(cairo_t* cr, uint32_t colour);
