// Colour values (0x00RRGGBB) and GDI colour references (0x00BBGGRR).
#pragma once

#include <windows.h>

#include <halvex/canvas.h>

// Swaps the red and blue bytes and drops the top byte.
inline uint32_t hvx_w32_swap_red_blue(uint32_t value) {
  return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

// The palette bit has no meaning for GDI and goes with the top byte.
inline COLORREF hvx_w32_colorref(hvx_colour colour) { return hvx_w32_swap_red_blue(colour); }

inline hvx_colour hvx_w32_colour_value(COLORREF ref) { return hvx_w32_swap_red_blue(ref); }
