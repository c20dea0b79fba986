// 3D sprites: textured rectangles showing one frame of their texture,
// rotated about a centre and tinted; untextured ones in colours by frame.
#include <halvex/scene3d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "3d/engine/gl.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"
#include "3d/content/texture_upload.h"

namespace {

constexpr int32_t kDefaultFrameSide = 64;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr double kDegreesPerRadian = 57.29578;

int32_t positive_or(int32_t value, int32_t fallback) { return value > 0 ? value : fallback; }

// The frame shown: the current one truncated and kept inside the count
// (NaN shows frame 0).
int32_t shown_frame(const hvx3d_sprite& sprite) {
  const float last = static_cast<float>(sprite.frame_count - 1);
  if (!(sprite.frame > 0)) return 0;
  if (sprite.frame >= last + 1) return sprite.frame_count - 1;
  return static_cast<int32_t>(sprite.frame);
}

// Red, green, blue and alpha of the modulate colour; alpha 0 is opaque.
void modulate(uint32_t colour, float rgba[4]) {
  for (int i = 0; i < 4; ++i) rgba[i] = static_cast<float>((colour >> (8 * i)) & 0xFFu) / 255.0f;
  if ((colour >> 24) == 0) rgba[3] = 1.0f;
}

// The two triangles of the rectangle, with texture corners when given.
void emit_rectangle(float w, float h, const float* uv) {
  const float corners[6][2] = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
  const int u_of[6] = {0, 2, 2, 0, 2, 0}, v_of[6] = {1, 1, 3, 1, 3, 3};
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 6; ++i) {
    if (uv) glTexCoord2f(uv[u_of[i]], uv[v_of[i]]);
    glVertex2f(corners[i][0], corners[i][1]);
  }
  glEnd();
}

void draw_textured(const hvx3d_sprite& sprite, int32_t frame) {
  const int32_t columns = std::max(1, sprite.texture_width / sprite.frame_width);
  const float w = static_cast<float>(sprite.frame_width), h = static_cast<float>(sprite.frame_height);
  const float tw = static_cast<float>(sprite.texture_width);
  const float th = static_cast<float>(sprite.texture_height);
  const float left = w * static_cast<float>(frame % columns) / tw;
  const float top = h * static_cast<float>(frame / columns) / th;
  // left, top, right, bottom
  const float uv[4] = {left, top, left + w / tw, top + h / th};
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, sprite.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  emit_rectangle(w, h, uv);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
}

void draw_untextured(const hvx3d_sprite& sprite, int32_t frame, const float rgba[4]) {
  glColor4f((0.55f + 0.15f * static_cast<float>(frame % 4)) * rgba[0],
            (0.45f + 0.1f * static_cast<float>((frame / 4) % 4)) * rgba[1],
            (0.35f + 0.1f * static_cast<float>((frame / 8) % 2)) * rgba[2], rgba[3]);
  emit_rectangle(static_cast<float>(sprite.frame_width), static_cast<float>(sprite.frame_height),
                 nullptr);
}

void draw(const hvx3d_sprite& sprite) {
  const int32_t frame = shown_frame(sprite);
  float rgba[4];
  modulate(sprite.modulate, rgba);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4fv(rgba);
  glPushMatrix();
  glTranslatef(sprite.x + sprite.centre_x, sprite.y + sprite.centre_y, 0.0f);
  if (sprite.angle != 0.0f) glRotated(sprite.angle * kDegreesPerRadian, 0.0, 0.0, 1.0);
  glTranslatef(-sprite.centre_x, -sprite.centre_y, 0.0f);
  if (sprite.texture != 0 && sprite.texture_width != 0 && sprite.texture_height != 0) {
    draw_textured(sprite, frame);
  } else {
    draw_untextured(sprite, frame, rgba);
  }
  glPopMatrix();
  glDisable(GL_BLEND);
}

// Loads the texture in the context of the sprite's screen, which must live.
void load_texture(hvx3d_sprite* sprite, const char* path) {
  hvx3d_screen* screen = hvx3d_screen_at(sprite->screen);
  if (screen) hvx3d_platform_make_current(screen);
  uint32_t name = 0;
  int32_t width = 0, height = 0;
  if (!screen || hvx3d_tex_upload_file(path, &name, &width, &height) != 0) {
    std::fprintf(stderr, "hvx_3d: C3DSprite_Load could not load texture: %s\n", path);
    return;
  }
  sprite->texture = name;
  sprite->texture_width = width;
  sprite->texture_height = height;
}

int32_t set_pair(int32_t* variable, float hvx3d_sprite::*first, float hvx3d_sprite::*second,
                 double a, double b) {
  hvx3d_sprite* sprite = hvx3d_sprite_get(variable);
  if (!sprite) return -1;
  sprite->*first = static_cast<float>(a);
  sprite->*second = static_cast<float>(b);
  return 0;
}

}  // namespace

extern "C" {

int32_t C3DSprite_Load(int32_t* variable, const void* screen, const char* texture,
                       int32_t frame_width, int32_t frame_height, int32_t frame_count) {
  if (!variable) return -1;
  const int32_t handle = hvx3d_alloc(g_sprite);
  if (handle == 0) return -1;
  hvx3d_sprite* sprite = &g_sprite[handle];
  sprite->screen = hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen);
  sprite->frame_width = positive_or(frame_width, kDefaultFrameSide);
  sprite->frame_height = positive_or(frame_height, kDefaultFrameSide);
  sprite->frame_count = positive_or(frame_count, 1);
  sprite->modulate = kOpaqueWhite;
  if (texture && *texture) load_texture(sprite, texture);
  *variable = handle;
  return 0;
}

int32_t C3DSprite_SetPosition(int32_t* variable, double x, double y) {
  return set_pair(variable, &hvx3d_sprite::x, &hvx3d_sprite::y, x, y);
}

int32_t C3DSprite_SetRotationCenter(int32_t* variable, double x, double y) {
  return set_pair(variable, &hvx3d_sprite::centre_x, &hvx3d_sprite::centre_y, x, y);
}

int32_t C3DSprite_SetAngle(int32_t* variable, double radians) {
  hvx3d_sprite* sprite = hvx3d_sprite_get(variable);
  if (!sprite) return -1;
  sprite->angle = static_cast<float>(radians);
  return 0;
}

int32_t C3DSprite_SetFrame(int32_t* variable, double frame) {
  hvx3d_sprite* sprite = hvx3d_sprite_get(variable);
  if (!sprite) return -1;
  sprite->frame = static_cast<float>(frame);
  return 0;
}

int32_t C3DSprite_SetModulateColor(int32_t* variable, int32_t colour) {
  hvx3d_sprite* sprite = hvx3d_sprite_get(variable);
  if (!sprite) return -1;
  sprite->modulate = static_cast<uint32_t>(colour);
  return 0;
}

int32_t C3DSprite_Draw(int32_t* variable) {
  hvx3d_sprite* sprite = hvx3d_sprite_get(variable);
  if (!sprite) return -1;
  if (hvx3d_screen* screen = hvx3d_screen_at(sprite->screen)) hvx3d_platform_make_current(screen);
  if (sprite->frame_width <= 0 || sprite->frame_height <= 0) return 0;
  draw(*sprite);
  return 0;
}

}  // extern "C"
