/*
 * Turns colour values into plain RGB: 0x01000005 reads palette entry 5 at any depth.
 */
#include "screen2d/palette.h"

extern "C" {
uint32_t hvx_2d_palette[256] = {};
int32_t hvx_2d_depth = 32;
}

uint32_t hvx_resolve_colour(uint32_t value) {
  if (value & 0x01000000u) return hvx_2d_palette[value & 0xFFu];
  if (hvx_2d_depth <= 8 && value <= 255u) return hvx_2d_palette[value];
  return value & 0x00FFFFFFu;
}
