// The sprite entry points whose work is the same on every back end: stored
// values, the draw queue, collision, mask and freeing.
#include <halvex/screen2d.h>

#include "screen2d/platform.h"
#include "screen2d/sprite_target.h"

namespace {

void queue(hvx_sprite* sprite) {
  if (!hvx_2d_state().ok) return;
  const hvx_2d_sprite_state& s = hvx_2d_sprite_state_of(sprite);
  hvx_2d_platform_queue_sprite({sprite, s.x, s.y, s.angle});
}

}  // namespace

extern "C" {

void FreeSprite(hvx_sprite* sprite) {
  if (!sprite) return;
  hvx_2d_sprite_target_forget(sprite);
  hvx_2d_platform_sprite_free(sprite);
}

void hvx_2d_sprite_free(hvx_sprite* sprite) { FreeSprite(sprite); }

void hvx_2d_sprite_set_mask_color(hvx_sprite* sprite, hvx_colour colour) {
  if (sprite) hvx_2d_platform_sprite_mask(sprite, colour);
}

hvx_sprite* SpriteMaskColor(hvx_sprite* sprite, hvx_colour colour) {
  hvx_2d_sprite_set_mask_color(sprite, colour);
  return sprite;
}

void SpriteDrawMode(hvx_sprite* sprite, int32_t mode) {
  if (sprite) hvx_2d_sprite_state_of(sprite).draw_mode = mode;
}

float SpriteAngle(hvx_sprite* sprite, float radians) {
  if (!sprite) return 0;
  hvx_2d_sprite_state_of(sprite).angle = radians;
  return radians;
}

void MoveSprite(hvx_sprite* sprite, int32_t x, int32_t y) {
  if (!sprite) return;
  hvx_2d_sprite_state& s = hvx_2d_sprite_state_of(sprite);
  s.x = x;
  s.y = y;
}

int32_t GetSpriteWidth(hvx_sprite* sprite) {
  int32_t width = 0, height = 0;
  if (sprite) hvx_2d_platform_sprite_size(sprite, &width, &height);
  return width;
}

int32_t GetSpriteHeight(hvx_sprite* sprite) {
  int32_t width = 0, height = 0;
  if (sprite) hvx_2d_platform_sprite_size(sprite, &width, &height);
  return height;
}

double GetSpriteVelX(hvx_sprite* sprite) {
  return sprite && kHvx2dAnswers.keeps_velocity ? hvx_2d_sprite_state_of(sprite).vel_x : 0.0;
}

double GetSpriteVelY(hvx_sprite* sprite) {
  return sprite && kHvx2dAnswers.keeps_velocity ? hvx_2d_sprite_state_of(sprite).vel_y : 0.0;
}

void SetSpriteVelX(hvx_sprite* sprite, double value) {
  if (sprite) hvx_2d_sprite_state_of(sprite).vel_x = value;
}

void SetSpriteVelY(hvx_sprite* sprite, double value) {
  if (sprite) hvx_2d_sprite_state_of(sprite).vel_y = value;
}

void DrawSprite(hvx_sprite* sprite) {
  if (sprite) queue(sprite);
}

// The position is stored only when the command is queued.
void DrawSpriteXY(hvx_sprite* sprite, int32_t x, int32_t y) {
  if (!sprite || !hvx_2d_state().ok) return;
  MoveSprite(sprite, x, y);
  queue(sprite);
}

void hvx_2d_queue_sprite_xy(hvx_sprite* sprite, int32_t x, int32_t y) { DrawSpriteXY(sprite, x, y); }

int32_t SpriteCollidedEx(hvx_sprite* a, float xa, float ya, int32_t, hvx_sprite* b, float xb,
                         float yb) {
  if (!a || !b) return 0;
  return hvx_2d_boxes_overlap(hvx_2d_platform_collision_box(a, xa, ya),
                              hvx_2d_platform_collision_box(b, xb, yb))
             ? 1
             : 0;
}

int32_t SpriteCollided(hvx_sprite* a, hvx_sprite* b) {
  if (!a || !b) return 0;
  const hvx_2d_sprite_state& sa = hvx_2d_sprite_state_of(a);
  const hvx_2d_sprite_state& sb = hvx_2d_sprite_state_of(b);
  return SpriteCollidedEx(a, static_cast<float>(sa.x), static_cast<float>(sa.y), 0, b,
                          static_cast<float>(sb.x), static_cast<float>(sb.y));
}

}  // extern "C"
