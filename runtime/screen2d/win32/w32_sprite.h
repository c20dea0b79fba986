// A sprite: a GDI bitmap selected into its own memory context, and the GDI+
// image it was loaded from, if any.
#pragma once

#include <windows.h>

#include <cstdint>

#include "screen2d/sprite_record.h"

struct hvx_sprite : hvx_2d_sprite_state {
  HBITMAP bitmap;
  HGDIOBJ old_bitmap;
  HDC dc;
  void* gdiplus_image;  // GpImage*, owned
  int32_t width, height;
  bool masked;
  COLORREF mask_colour;
  bool has_alpha;       // premultiplied per-pixel alpha
  uint32_t* pixels;     // created sprites: the DIB bits
  int32_t pitch;
};

// A record around a bitmap (taken over), in a new memory context; null
// (bitmap deleted) when no context can be made.
hvx_sprite* hvx_2d_sprite_from_bitmap(HBITMAP bitmap, uint32_t* pixels);
// A complete BMP file as a DIB section, or null.
HBITMAP hvx_2d_load_bmp(const char* path);
// A zero-filled top-down 32-bit DIB section; null when its bytes do not fit
// 2 GiB or it cannot be made.
HBITMAP hvx_2d_new_dib(int32_t width, int32_t height, uint32_t** pixels);

// GDI+, started once per process; false when it cannot start.
bool hvx_2d_gdiplus_ready();
// A file GDI+ reads: the image (kept) and a 32-bit premultiplied bitmap of it.
bool hvx_2d_gdiplus_load(const char* path, void** image, HBITMAP* bitmap);
void hvx_2d_gdiplus_dispose(void* image);
// Draws the sprite rotated by its angle about its centre; false when GDI+
// could not draw it.
bool hvx_2d_gdiplus_draw_rotated(HDC target, hvx_sprite* sprite, int32_t x, int32_t y,
                                 float angle);
