// What a program stores on a sprite, the same whatever holds its image; each
// back end's sprite record (`hvx_sprite`) starts from it.
#pragma once

#include <cstdint>

struct hvx_2d_sprite_state {
  int32_t x = 0, y = 0;
  float angle = 0;       // radians
  int32_t draw_mode = 0;
  double vel_x = 0, vel_y = 0;
};
