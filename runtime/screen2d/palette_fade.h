// One step of a palette fade: every entry moves 1/steps_left of the way to
// the target, so the last step (1) lands on it exactly.
#pragma once

#include <cstdint>

void hvx_2d_fade_step(uint32_t palette[256], uint32_t target, int32_t steps_left);

// The grey ramp a new screen starts from.
void hvx_2d_palette_reset(uint32_t palette[256]);
