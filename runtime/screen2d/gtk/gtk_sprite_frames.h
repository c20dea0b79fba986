// Cutting a sprite's current frame out of its source, into the image it
// already has while size and format hold.
#pragma once

#include "screen2d/gtk/gtk_sprite.h"

void hvx_2d_sprite_cut_frame(hvx_sprite* sprite);
// Makes `image` (a new reference) the sprite's current image.
void hvx_2d_sprite_replace_image(hvx_sprite* sprite, GdkPixbuf* image);
// A cleared 8-bit image, or null when its size cannot be had.
GdkPixbuf* hvx_2d_new_image(bool has_alpha, int32_t width, int32_t height);
