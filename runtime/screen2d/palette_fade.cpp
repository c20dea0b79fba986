/*
 * Fades a palette in place, so each step starts from the last one's result while the caller counts
 * steps_left down to 1.
 */
#include "screen2d/palette_fade.h"

#include <cmath>

namespace {

uint32_t step_channel(uint32_t entry, uint32_t target, int shift, float fraction) {
  int c = static_cast<int>((entry >> shift) & 0xFFu);
  int t = static_cast<int>((target >> shift) & 0xFFu);
  // Rounds toward zero: from 100 to 200 with 4 steps left adds 25, while a gap of 3 does not move
  // yet.
  int moved = c + static_cast<int>(std::trunc(static_cast<float>(t - c) * fraction));
  if (moved < 0) moved = 0;
  if (moved > 255) moved = 255;
  return static_cast<uint32_t>(moved) << shift;
}

}  // namespace

void hvx_2d_fade_step(uint32_t palette[256], uint32_t target, int32_t steps_left) {
  float fraction = 1.0f / static_cast<float>(steps_left < 1 ? 1 : steps_left);
  for (int i = 0; i < 256; ++i)
    palette[i] = step_channel(palette[i], target, 16, fraction) |
                 step_channel(palette[i], target, 8, fraction) |
                 step_channel(palette[i], target, 0, fraction);
}

void hvx_2d_palette_reset(uint32_t palette[256]) {
  // Repeats the index in all three channels: 128 gives 0x808080.
  for (uint32_t i = 0; i < 256; ++i) palette[i] = i * 0x010101u;
}
