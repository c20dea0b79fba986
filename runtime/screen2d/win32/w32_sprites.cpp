// Sprite records: loading, creating, freeing, their stored values, the
// draw queue and collision.
#include <halvex/screen2d.h>

#include <cstdlib>

#include "core/files/regular_file.h"
#include "screen2d/bmp_header.h"
#include "screen2d/sprite_geometry.h"
#include "screen2d/win32/w32_dib_info.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_sprite.h"

namespace {

// Boxes wider and taller than 4 pixels are shrunk by 2 on every side.
hvx_2d_box collision_box(const hvx_sprite* sprite, float x, float y) {
  hvx_2d_box box = {x, y, sprite->width, sprite->height};
  if (box.width > 4 && box.height > 4) {
    box.x += 2;
    box.y += 2;
    box.width -= 4;
    box.height -= 4;
  }
  return box;
}

int32_t collided(const hvx_sprite* a, float xa, float ya, const hvx_sprite* b, float xb,
                 float yb) {
  if (!a || !b || a->width < 1 || a->height < 1 || b->width < 1 || b->height < 1) return 0;
  return hvx_2d_boxes_overlap(collision_box(a, xa, ya), collision_box(b, xb, yb)) ? 1 : 0;
}

void queue(hvx_sprite* sprite) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (sprite && screen.ok) screen.frame.sprites.add({sprite, sprite->x, sprite->y, sprite->angle});
}

hvx_2d_bmp_check check_file(const char* path) {
  if (hvx_check_regular_file(path) != hvx_file_check::regular) return hvx_2d_bmp_check::incomplete;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return hvx_2d_bmp_check::incomplete;
  uint8_t head[kHvx2dBmpHeadBytes];
  DWORD read = 0;
  LARGE_INTEGER size = {};
  bool ok = ReadFile(file, head, sizeof(head), &read, nullptr) && GetFileSizeEx(file, &size);
  CloseHandle(file);
  if (!ok) return hvx_2d_bmp_check::incomplete;
  return hvx_2d_check_bmp(head, read, static_cast<uint64_t>(size.QuadPart));
}

}  // namespace

HBITMAP hvx_2d_load_bmp(const char* path) {
  if (check_file(path) != hvx_2d_bmp_check::complete) return nullptr;
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

HBITMAP hvx_2d_new_dib(int32_t width, int32_t height, uint32_t** pixels) {
  std::size_t bytes = 0;
  if (!hvx_2d_image_bytes(width, height, 1, &bytes) || bytes > 0x7FFFFFFFu) return nullptr;
  BITMAPINFO info = hvx_2d_top_down_dib_info(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && !bits) {
    DeleteObject(bitmap);
    return nullptr;
  }
  *pixels = static_cast<uint32_t*>(bits);
  return bitmap;
}

hvx_sprite* hvx_2d_sprite_from_bitmap(HBITMAP bitmap, uint32_t* pixels) {
  BITMAP info = {};
  HDC dc = CreateCompatibleDC(nullptr);
  auto* sprite = static_cast<hvx_sprite*>(std::calloc(1, sizeof(hvx_sprite)));
  if (!dc || !sprite || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth < 1 ||
      info.bmHeight == 0) {
    if (dc) DeleteDC(dc);
    std::free(sprite);
    DeleteObject(bitmap);
    return nullptr;
  }
  sprite->bitmap = bitmap;
  sprite->dc = dc;
  sprite->old_bitmap = SelectObject(dc, bitmap);
  sprite->width = info.bmWidth;
  sprite->height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  sprite->pixels = pixels;
  sprite->pitch = pixels ? sprite->width * 4 : 0;
  return sprite;
}

hvx_sprite*& hvx_2d_sprite_target() {
  static hvx_sprite* target = nullptr;
  return target;
}

extern "C" {

hvx_sprite* LoadSprite(const char* path, int32_t, int32_t, int32_t) {
  if (!path || !path[0]) return nullptr;
  hvx_2d_bmp_check check = check_file(path);
  if (check == hvx_2d_bmp_check::incomplete) return nullptr;
  HBITMAP bitmap = check == hvx_2d_bmp_check::complete ? hvx_2d_load_bmp(path) : nullptr;
  if (bitmap) return hvx_2d_sprite_from_bitmap(bitmap, nullptr);
  void* image = nullptr;
  if (!hvx_2d_gdiplus_load(path, &image, &bitmap)) return nullptr;
  hvx_sprite* sprite = hvx_2d_sprite_from_bitmap(bitmap, nullptr);
  if (!sprite) {
    hvx_2d_gdiplus_dispose(image);
    return nullptr;
  }
  sprite->gdiplus_image = image;
  sprite->has_alpha = true;
  return sprite;
}

hvx_sprite* CreateSprite(int32_t frame_width, int32_t frame_height, int32_t) {
  uint32_t* pixels = nullptr;
  HBITMAP bitmap = hvx_2d_new_dib(frame_width < 1 ? 1 : frame_width,
                                  frame_height < 1 ? 1 : frame_height, &pixels);
  return bitmap ? hvx_2d_sprite_from_bitmap(bitmap, pixels) : nullptr;
}

void FreeSprite(hvx_sprite* sprite) {
  if (!sprite) return;
  if (hvx_2d_sprite_target() == sprite) hvx_2d_sprite_target() = nullptr;
  hvx_2d_screen().frame.forget_sprite(sprite);
  SelectObject(sprite->dc, sprite->old_bitmap);
  DeleteDC(sprite->dc);
  hvx_2d_gdiplus_dispose(sprite->gdiplus_image);
  DeleteObject(sprite->bitmap);
  std::free(sprite);
}

void hvx_2d_sprite_free(hvx_sprite* sprite) { FreeSprite(sprite); }

hvx_sprite* SpriteMaskColor(hvx_sprite* sprite, hvx_colour colour) {
  if (!sprite) return nullptr;
  sprite->masked = true;
  sprite->mask_colour = RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
  return sprite;
}

void hvx_2d_sprite_set_mask_color(hvx_sprite* sprite, hvx_colour colour) {
  SpriteMaskColor(sprite, colour);
}

void SpriteDrawMode(hvx_sprite* sprite, int32_t mode) {
  if (sprite) sprite->draw_mode = mode;
}

float SpriteAngle(hvx_sprite* sprite, float radians) {
  if (!sprite) return 0;
  sprite->angle = radians;
  return radians;
}

void MoveSprite(hvx_sprite* sprite, int32_t x, int32_t y) {
  if (!sprite) return;
  sprite->x = x;
  sprite->y = y;
}

int32_t GetSpriteWidth(hvx_sprite* sprite) { return sprite ? sprite->width : 0; }
int32_t GetSpriteHeight(hvx_sprite* sprite) { return sprite ? sprite->height : 0; }
double GetSpriteVelX(hvx_sprite* sprite) { return sprite ? sprite->vel_x : 0; }
double GetSpriteVelY(hvx_sprite* sprite) { return sprite ? sprite->vel_y : 0; }

void SetSpriteVelX(hvx_sprite* sprite, double value) {
  if (sprite) sprite->vel_x = value;
}

void SetSpriteVelY(hvx_sprite* sprite, double value) {
  if (sprite) sprite->vel_y = value;
}

void DrawSprite(hvx_sprite* sprite) { queue(sprite); }

void DrawSpriteXY(hvx_sprite* sprite, int32_t x, int32_t y) {
  MoveSprite(sprite, x, y);
  queue(sprite);
}

void hvx_2d_queue_sprite_xy(hvx_sprite* sprite, int32_t x, int32_t y) { DrawSpriteXY(sprite, x, y); }

int32_t SpriteCollided(hvx_sprite* a, hvx_sprite* b) {
  if (!a || !b) return 0;
  return collided(a, static_cast<float>(a->x), static_cast<float>(a->y), b,
                  static_cast<float>(b->x), static_cast<float>(b->y));
}

int32_t SpriteCollidedEx(hvx_sprite* a, float xa, float ya, int32_t, hvx_sprite* b, float xb,
                         float yb) {
  return collided(a, xa, ya, b, xb, yb);
}

hvx_sprite* hvx_2d_sprite_new_from_pixbuf(void*) { return nullptr; }

}  // extern "C"
