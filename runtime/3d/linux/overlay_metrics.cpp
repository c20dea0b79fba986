// Overlay glyphs on Linux: each bit a 2 x 2 square, 18 pixels per character.
#include "3d/engine/overlay_font.h"

const hvx3d_glyph_metrics hvx3d_platform_glyph_metrics{2, 18};
