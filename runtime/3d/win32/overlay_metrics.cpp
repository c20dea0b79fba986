// Overlay glyphs on Windows: each bit one pixel, 9 pixels per character.
#include "3d/engine/overlay_font.h"

const hvx3d_glyph_metrics hvx3d_platform_glyph_metrics{1, 9};
