// ELLIPSE and RGBToScreen on the sprite SpriteToBuffer selected.
#include <algorithm>

#include <halvex/screen2d.h>

#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_sprite.h"
#include "screen2d/sprite_target.h"

namespace {

// Does no bounds check: the caller has to clip. Pixbuf bytes run red, green, blue, and alpha is
// forced opaque.
void put_pixel(GdkPixbuf* image, int x, int y, uint32_t colour) {
  guint8* p = gdk_pixbuf_get_pixels(image) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(image) +
              x * gdk_pixbuf_get_n_channels(image);
  p[0] = (colour >> 16) & 0xFF;
  p[1] = (colour >> 8) & 0xFF;
  p[2] = colour & 0xFF;
  if (gdk_pixbuf_get_has_alpha(image)) p[3] = 255;
}

void ellipse(GdkPixbuf* image, int32_t x, int32_t y, int32_t width, int32_t height,
             uint32_t outline, uint32_t fill) {
  // 64-bit sums keep x + width from overflowing near the ends of the int32 range.
  int64_t cx = static_cast<int64_t>(x) + width / 2, cy = static_cast<int64_t>(y) + height / 2;
  // A side of 1 would halve to 0 and divide by zero below, so its radius is 1.
  double rx = width == 1 ? 1 : width / 2, ry = height == 1 ? 1 : height / 2;
  // A fill of 0 or 0xFFFFFFFF means outline only.
  bool filled = fill != 0xFFFFFFFFu && fill != 0;
  // Only the part of the box inside the image is visited.
  int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width, gdk_pixbuf_get_width(image));
  int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height, gdk_pixbuf_get_height(image));
  for (int64_t py = top; py < bottom; ++py) {
    for (int64_t px = left; px < right; ++px) {
      double dx = (px - cx) / rx, dy = (py - cy) / ry, t = dx * dx + dy * dy;
      // t is 1 on the ellipse itself. Unfilled, the outline covers 0.9 to 1.1, but a fill takes
      // everything up to 1 first and leaves the outline only the band outside it.
      if (filled && t <= 1)
        put_pixel(image, static_cast<int>(px), static_cast<int>(py), fill);
      else if (t >= 0.9 && t <= 1.1)
        put_pixel(image, static_cast<int>(px), static_cast<int>(py), outline);
    }
  }
}

}  // namespace

bool hvx_2d_ellipse_into_target(int32_t buffer, int32_t x, int32_t y, int32_t width,
                                int32_t height, uint32_t outline, uint32_t fill) {
  hvx_sprite* target = hvx_2d_sprite_target();
  if (!target || buffer != SpriteBuffer) return false;
  if (target->image && width > 0 && height > 0) {
    ellipse(target->image, x, y, width, height, outline, fill);
    target->surface_stale = true;
  }
  return true;
}

extern "C" uint32_t RGBToScreen(hvx_colour colour) {
  uint32_t rgb = colour & 0xFFFFFFu;
  if (!hvx_2d_sprite_target()) return 0xFF000000u | rgb;
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
