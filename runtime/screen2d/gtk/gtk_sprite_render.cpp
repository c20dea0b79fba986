// Sprites of the presented frame onto cairo: rotated about their centre,
// with their opacity, and the mode-11 shadow over them.
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_sprite.h"

namespace {

constexpr int kShadowMode = 11;

// Moves the origin to the image's centre, rotates, then moves back by half the size. A 32 x 16
// image at (100, 50) turns about (116, 58).
void paint_at(cairo_t* cr, cairo_surface_t* surface, double x, double y, double angle,
              double opacity) {
  double half_w = cairo_image_surface_get_width(surface) / 2.0;
  double half_h = cairo_image_surface_get_height(surface) / 2.0;
  cairo_save(cr);
  cairo_translate(cr, x + half_w, y + half_h);
  if (angle != 0) cairo_rotate(cr, angle);
  cairo_translate(cr, -half_w, -half_h);
  cairo_set_source_surface(cr, surface, 0, 0);
  if (opacity >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, opacity);
  cairo_restore(cr);
}

}  // namespace

// Position and angle come from the queued command, but opacity, draw mode and shadow offset are
// read from the sprite now, so changing those after queuing still affects this frame.
void hvx_2d_render_sprites(cairo_t* cr) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  const auto& sprites = screen.presented.sprites;
  for (int32_t i = 0; i < sprites.count; ++i) {
    const hvx_2d_sprite_command& command = sprites.items[i];
    auto* sprite = const_cast<hvx_sprite*>(static_cast<const hvx_sprite*>(command.sprite));
    cairo_surface_t* surface = hvx_2d_sprite_surface(sprite, screen.frame_number);
    if (!surface) continue;
    // 255 and above is fully opaque, and 128 gives about 0.5.
    double opacity = sprite->alpha > 254 ? 1.0 : sprite->alpha / 255.0;
    paint_at(cr, surface, command.x, command.y, command.angle, opacity);
    // The shadow is the same picture again at a fixed 0.35, whatever the sprite's own alpha. A
    // zero offset draws none.
    if (sprite->draw_mode == kShadowMode && (sprite->shadow_x != 0 || sprite->shadow_y != 0))
      paint_at(cr, surface, command.x + sprite->shadow_x, command.y + sprite->shadow_y,
               command.angle, 0.35);
  }
}
