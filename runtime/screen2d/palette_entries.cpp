// The palette's entry points: references to entries, setting one, and fades
// shown step by step in the frame as it stands.
#include <halvex/screen2d.h>

#include "screen2d/palette.h"
#include "screen2d/palette_fade.h"
#include "screen2d/platform.h"
#include "screen2d/screen_clock.h"

extern "C" {

hvx_colour PALETTEINDEX(int32_t index) {
  return (static_cast<uint32_t>(index) & 0xFFu) | 0x01000000u;
}

void SETPALETTECOLOR(int32_t index, hvx_colour colour) {
  if (index >= 0 && index <= 255) hvx_2d_palette[index] = colour;
}

void FADEPALETTE(hvx_colour target, int32_t steps) {
  for (int32_t left = steps < 1 ? 1 : steps; left >= 1; --left) {
    hvx_2d_fade_step(hvx_2d_palette, target, left);
    if (!hvx_2d_state().ok) continue;
    hvx_2d_platform_show_palette_step();
    hvx_2d_sleep_ms(80);
  }
}

}  // extern "C"
