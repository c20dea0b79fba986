#include "screen2d/gtk/gtk_sprite_frames.h"

#include "screen2d/sprite_geometry.h"

namespace {

// The source itself never fits, because copying a frame into it would overwrite the other frames.
bool fits(GdkPixbuf* image, GdkPixbuf* source, int width, int height) {
  return image && image != source && gdk_pixbuf_get_width(image) == width &&
         gdk_pixbuf_get_height(image) == height &&
         gdk_pixbuf_get_has_alpha(image) == gdk_pixbuf_get_has_alpha(source);
}

}  // namespace

GdkPixbuf* hvx_2d_new_image(bool has_alpha, int32_t width, int32_t height) {
  std::size_t bytes = 0;
  if (!hvx_2d_image_bytes(width, height, 1, &bytes)) return nullptr;
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, has_alpha, 8, width, height);
  // A new pixbuf has undefined pixels. Zero makes them black, and fully transparent where there is
  // alpha.
  if (image) gdk_pixbuf_fill(image, 0);
  return image;
}

// An image the program may still write through a pointer stays until the
// sprite is freed.
void hvx_2d_sprite_replace_image(hvx_sprite* sprite, GdkPixbuf* image) {
  // Passing the image the sprite already has must not drop its reference, so only a different one
  // is released or kept.
  if (sprite->image && sprite->image != image) {
    if (sprite->pointer_out)
      sprite->kept_images = g_slist_prepend(sprite->kept_images, sprite->image);
    else
      g_object_unref(sprite->image);
  }
  sprite->image = image;
  sprite->surface_stale = true;
}

void hvx_2d_sprite_cut_frame(hvx_sprite* sprite) {
  GdkPixbuf* source = sprite->source;
  if (!source) return;
  if (sprite->frame_count < 1) sprite->frame_count = 1;
  hvx_2d_frame_cut cut{};
  if (!hvx_2d_cut_frame(gdk_pixbuf_get_width(source), gdk_pixbuf_get_height(source),
                        sprite->frame_width, sprite->frame_height, sprite->frame_count,
                        sprite->frame_index, &cut))
    return;
  GdkPixbuf* target = sprite->image;
  if (!fits(target, source, cut.width, cut.height)) {
    target = hvx_2d_new_image(gdk_pixbuf_get_has_alpha(source), cut.width, cut.height);
    if (!target) return;
    hvx_2d_sprite_replace_image(sprite, target);
  }
  gdk_pixbuf_copy_area(source, cut.x0, 0, cut.width, cut.height, target, 0, 0);
  sprite->surface_stale = true;
  sprite->frame_width = cut.frame_width;
  sprite->frame_height = cut.frame_height;
}
