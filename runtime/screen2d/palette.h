// The 2D screens' palette and depth, which every colour resolution reads.
#pragma once

#include <cstdint>

extern "C" {
extern uint32_t hvx_2d_palette[256];  // 0x00RRGGBB entries
extern int32_t hvx_2d_depth;          // bits per pixel of the current 2D screen
}

// A colour value as 0x00RRGGBB: palette references and, on screens of
// 8 bits or less, small values go through the palette.
uint32_t hvx_resolve_colour(uint32_t value);
