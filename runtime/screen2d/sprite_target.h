// The sprite SpriteToBuffer selects: drawing entry points draw on it instead
// of the screen while it is selected.
#pragma once

#include <halvex/screen2d.h>

hvx_sprite*& hvx_2d_sprite_target();
// Drops the target when it is this sprite.
void hvx_2d_sprite_target_forget(const hvx_sprite* sprite);
