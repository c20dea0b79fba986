// The sprite SpriteToBuffer selects for ELLIPSE and RGBToScreen.
#pragma once

#include "screen2d/gtk/gtk_sprite.h"

// Drops the target when it is this sprite.
void hvx_2d_sprite_target_forget(const hvx_sprite* sprite);
