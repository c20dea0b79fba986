// Drawing on the sprite SpriteToBuffer selected; each answers false when no
// target takes the drawing.
#pragma once

#include <cstdint>

bool hvx_2d_target_fill(uint32_t colour);
bool hvx_2d_target_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour);
bool hvx_2d_target_ellipse(int32_t buffer, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, uint32_t outline, uint32_t fill);
// Draws a GDI ellipse in the box: 1-pixel outline, fill unless fill_brush is false.
void hvx_2d_gdi_ellipse(void* hdc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        uint32_t outline, uint32_t fill, bool fill_brush);
