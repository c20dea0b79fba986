// GTK sprites: constructors over gdk-pixbuf, frames, alpha and shadow, the
// image pointer, and what the portable sprite entry points ask of the record.
#include <halvex/screen2d.h>

#include "core/files/regular_file.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_sprite.h"
#include "screen2d/gtk/gtk_sprite_frames.h"
#include "screen2d/platform.h"
#include "screen2d/sprite_geometry.h"

namespace {

// Takes over the caller's reference to source. If either frame side is below 1, both are derived
// from the strip: 128 pixels with 4 frames gives 32 each. More frames than pixels would give 0, so
// the full width is used then.
hvx_sprite* from_source(GdkPixbuf* source, int32_t fw, int32_t fh, int32_t count) {
  auto* sprite = new hvx_sprite();
  sprite->source = source;
  sprite->frame_count = count < 1 ? 1 : count;
  int width = gdk_pixbuf_get_width(source), height = gdk_pixbuf_get_height(source);
  if (fw >= 1 && fh >= 1) {
    sprite->frame_width = fw;
    sprite->frame_height = fh;
  } else {
    sprite->frame_width = sprite->frame_count >= 2 ? width / sprite->frame_count : width;
    sprite->frame_height = height;
    if (sprite->frame_width < 1) sprite->frame_width = width;
    if (sprite->frame_height < 1) sprite->frame_height = height;
  }
  // Cuts frame 0 now, so that the sprite can be drawn without a call to SpriteFrame.
  hvx_2d_sprite_cut_frame(sprite);
  return sprite;
}

}  // namespace

hvx_2d_sprite_state& hvx_2d_sprite_state_of(hvx_sprite* sprite) { return *sprite; }

void hvx_2d_platform_sprite_size(const hvx_sprite* sprite, int32_t* width, int32_t* height) {
  *width = sprite->frame_width;
  *height = sprite->frame_height;
}

hvx_2d_box hvx_2d_platform_collision_box(const hvx_sprite* s, float x, float y) {
  if (!s->image) return {x, y, 0, 0};
  int32_t w = s->frame_width < 1 ? gdk_pixbuf_get_width(s->image) : s->frame_width;
  int32_t h = s->frame_height < 1 ? gdk_pixbuf_get_height(s->image) : s->frame_height;
  return {x, y, w, h};
}

void hvx_2d_platform_queue_sprite(const hvx_2d_sprite_command& command) {
  hvx_2d_screen().building.sprites.add(command);
}

void hvx_2d_platform_sprite_free(hvx_sprite* sprite) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  screen.building.forget_sprite(sprite);
  screen.presented.forget_sprite(sprite);
  if (sprite->image && sprite->image != sprite->source) g_object_unref(sprite->image);
  if (sprite->source) g_object_unref(sprite->source);
  g_slist_free_full(sprite->kept_images, g_object_unref);
  if (sprite->surface) cairo_surface_destroy(sprite->surface);
  delete sprite;
}

void hvx_2d_platform_sprite_mask(hvx_sprite* sprite, hvx_colour colour) {
  GdkPixbuf* base = sprite->source ? sprite->source : sprite->image;
  if (!base) return;
  GdkPixbuf* masked = gdk_pixbuf_add_alpha(base, TRUE, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF,
                                           colour & 0xFF);
  if (!masked) return;
  if (sprite->source) {
    g_object_unref(sprite->source);
    sprite->source = masked;
    hvx_2d_sprite_cut_frame(sprite);
  } else {
    hvx_2d_sprite_replace_image(sprite, masked);
  }
}

extern "C" {

hvx_sprite* LoadSprite(const char* path, int32_t frame_width, int32_t frame_height,
                       int32_t frame_count) {
  // The image loader opens the path itself: a FIFO would block it.
  if (hvx_check_regular_file(path) != hvx_file_check::regular) return nullptr;
  GdkPixbuf* source = gdk_pixbuf_new_from_file(path, nullptr);
  if (!source) return nullptr;
  return from_source(source, frame_width, frame_height, frame_count);
}

hvx_sprite* CreateSprite(int32_t frame_width, int32_t frame_height, int32_t frame_count) {
  int32_t w = frame_width < 1 ? 1 : frame_width, h = frame_height < 1 ? 1 : frame_height;
  int32_t n = frame_count < 1 ? 1 : frame_count;
  std::size_t bytes = 0;
  // The strip's size is checked before w * n is computed, so a refused size never reaches that
  // product. Four 16 x 16 frames make a 64 x 16 strip.
  if (!hvx_2d_image_bytes(w, h, n, &bytes)) return nullptr;
  GdkPixbuf* source = hvx_2d_new_image(true, w * n, h);
  return source ? from_source(source, w, h, n) : nullptr;
}

hvx_sprite* hvx_2d_sprite_new_from_pixbuf(void* pixbuf) {
  if (!pixbuf || !GDK_IS_PIXBUF(pixbuf)) return nullptr;
  auto* sprite = new hvx_sprite();
  // Takes a reference of its own, so the caller keeps theirs. There is no source, so SpriteFrame
  // leaves this image unchanged.
  sprite->image = GDK_PIXBUF(g_object_ref(pixbuf));
  return sprite;
}

void SpriteFrame(hvx_sprite* sprite, int32_t frame) {
  if (!sprite) return;
  sprite->frame_index = frame;
  hvx_2d_sprite_cut_frame(sprite);
}

// Stored without clamping. Drawing treats anything above 254 as opaque.
void SpriteAlpha(hvx_sprite* sprite, int32_t alpha) {
  if (sprite) sprite->alpha = alpha;
}

void SpriteShadowOffset(hvx_sprite* sprite, int32_t dx, int32_t dy) {
  if (!sprite) return;
  sprite->shadow_x = dx;
  sprite->shadow_y = dy;
}

void LOCKSPRITE(hvx_sprite*) {}
void UNLOCKSPRITE(hvx_sprite*) {}

// Bytes from one row to the next, which can be more than width times channels because rows may be
// padded. Code writing through GetSpritePointer has to step by this.
int32_t GetSpritePitch(hvx_sprite* sprite) {
  return sprite && sprite->image ? gdk_pixbuf_get_rowstride(sprite->image) : 0;
}

void* GetSpritePointer(hvx_sprite* sprite) {
  if (!sprite || !sprite->image) return nullptr;
  // From here on the image is converted again for each frame it is drawn in, and a replaced image
  // is kept instead of released, so the pointer stays usable until the sprite is freed.
  sprite->pointer_out = true;
  return gdk_pixbuf_get_pixels(sprite->image);
}

}  // extern "C"
