// The GTK sprite record: frames cut from a source image into the image that
// is drawn, and the cairo surface made from it once per change.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <cairo.h>

#include <cstdint>

#include "screen2d/sprite_record.h"

struct hvx_sprite : hvx_2d_sprite_state {
  GdkPixbuf* image = nullptr;   // the current frame; what GetSpritePointer exposes
  GdkPixbuf* source = nullptr;  // all frames side by side; null for tiles
  int32_t frame_width = 0, frame_height = 0, frame_count = 1, frame_index = 0;
  int32_t alpha = 255;
  int32_t shadow_x = 0, shadow_y = 0;
  cairo_surface_t* surface = nullptr;  // image as premultiplied ARGB32
  bool surface_stale = true;
  uint32_t surface_frame = 0;          // frame number the surface was made in
  bool pointer_out = false;            // the program may write the image's pixels
  GSList* kept_images = nullptr;       // images a handed-out pointer may still reach
};

// The surface to paint this frame; null when the image has no area.
cairo_surface_t* hvx_2d_sprite_surface(hvx_sprite* sprite, uint32_t frame_number);
