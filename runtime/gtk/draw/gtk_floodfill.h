// Filling a 4-connected region of one colour on a canvas.
#pragma once

#include <cstdint>

#include "gtk/draw/gtk_canvas_pixels.h"

// Fills the 4-connected region of the seed's 0x00RRGGBB colour with rgb
// (written opaque). Nothing is written when the working set cannot be
// allocated at the start; a later shortage stops the fill where it is.
void hvx_flood_fill(const hvx_canvas_pixels& pixels, int x, int y, uint32_t rgb);
