#include "screen2d/sprite_target.h"

hvx_sprite*& hvx_2d_sprite_target() {
  static hvx_sprite* target = nullptr;
  return target;
}

void hvx_2d_sprite_target_forget(const hvx_sprite* sprite) {
  if (hvx_2d_sprite_target() == sprite) hvx_2d_sprite_target() = nullptr;
}

extern "C" void SpriteToBuffer(hvx_sprite* sprite) {
  hvx_2d_sprite_target() = sprite;
  SpriteBuffer = 1;
}
