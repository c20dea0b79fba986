// Sprite images as cairo surfaces, converted once per change (and once per
// frame while the program holds the image's pointer).
#include "screen2d/gtk/gtk_sprite.h"

namespace {

// Cairo's ARGB32 holds colour already multiplied by alpha. The division rounds down: a channel of
// 200 at alpha 128 becomes 25600 / 255 = 100.
uint32_t premultiplied(const guint8* p, bool has_alpha) {
  uint32_t a = has_alpha ? p[3] : 255u;
  uint32_t r = p[0] * a / 255u, g = p[1] * a / 255u, b = p[2] * a / 255u;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

bool same_size(cairo_surface_t* surface, int width, int height) {
  return surface && cairo_image_surface_get_width(surface) == width &&
         cairo_image_surface_get_height(surface) == height;
}

// The surface must have the image's size, which the caller ensures. Rows are stepped by each
// side's own pitch, since both may pad them. Direct writes need the flush before and mark_dirty
// after, or cairo could use outdated contents.
void convert(GdkPixbuf* image, cairo_surface_t* surface) {
  int width = gdk_pixbuf_get_width(image), height = gdk_pixbuf_get_height(image);
  int channels = gdk_pixbuf_get_n_channels(image), pitch = gdk_pixbuf_get_rowstride(image);
  bool has_alpha = gdk_pixbuf_get_has_alpha(image);
  const guint8* pixels = gdk_pixbuf_read_pixels(image);
  cairo_surface_flush(surface);
  unsigned char* out = cairo_image_surface_get_data(surface);
  int out_pitch = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const guint8* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    auto* target = reinterpret_cast<uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * out_pitch);
    for (int x = 0; x < width; ++x) target[x] = premultiplied(row + x * channels, has_alpha);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

// The sprite owns the returned surface, so callers must not destroy it.
cairo_surface_t* hvx_2d_sprite_surface(hvx_sprite* sprite, uint32_t frame_number) {
  GdkPixbuf* image = sprite->image;
  if (!image) return nullptr;
  int width = gdk_pixbuf_get_width(image), height = gdk_pixbuf_get_height(image);
  if (width < 1 || height < 1) return nullptr;
  // Writes through a handed-out pointer do not set surface_stale, so a new frame number forces one
  // conversion. Further draws in the same frame reuse it.
  bool written = sprite->pointer_out && sprite->surface_frame != frame_number;
  if (!sprite->surface_stale && !written && same_size(sprite->surface, width, height))
    return sprite->surface;
  // A changed image of the same size is converted into the existing surface without a new
  // allocation.
  if (!same_size(sprite->surface, width, height)) {
    if (sprite->surface) cairo_surface_destroy(sprite->surface);
    sprite->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(sprite->surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(sprite->surface);
      // The stale flag is left alone on failure, and a null surface never matches a size, so the
      // next call tries again.
      sprite->surface = nullptr;
      return nullptr;
    }
  }
  convert(image, sprite->surface);
  sprite->surface_stale = false;
  sprite->surface_frame = frame_number;
  return sprite->surface;
}
