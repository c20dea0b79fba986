// The 8 x 8 overlay font of C3DScreen_RenderText.
#pragma once

#include <cstdint>

inline constexpr int hvx3d_glyph_rows_count = 8;

// The eight row bytes of a character's glyph, or null when the font has none
// (the character is drawn as a blank cell).
const uint8_t* hvx3d_glyph_rows(unsigned char code);

// Pixel size of one glyph bit and the distance from one character to the
// next, as each platform draws them.
struct hvx3d_glyph_metrics {
  int scale;
  int advance;
};
extern const hvx3d_glyph_metrics hvx3d_platform_glyph_metrics;
