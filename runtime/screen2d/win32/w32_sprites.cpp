// Win32 sprites: BMP and GDI+ loading, created DIB sprites, and what the
// portable sprite entry points ask of the record.
#include <halvex/screen2d.h>

#include <cstdlib>

#include "core/files/regular_file.h"
#include "screen2d/bmp_header.h"
#include "screen2d/platform.h"
#include "screen2d/sprite_geometry.h"
#include "screen2d/win32/w32_dib_info.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_sprite.h"

namespace {

// Boxes wider and taller than 4 pixels are shrunk by 2 on every side.
hvx_2d_box collision_box(const hvx_sprite* sprite, float x, float y) {
  hvx_2d_box box = {x, y, sprite->width, sprite->height};
  // Both sides must exceed 4, so the shrunk box keeps at least one pixel. A 20 x 20 sprite at (10,
  // 10) becomes 16 x 16 at (12, 12), while a 4 x 100 one keeps its full box.
  if (box.width > 4 && box.height > 4) {
    box.x += 2;
    box.y += 2;
    box.width -= 4;
    box.height -= 4;
  }
  return box;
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
  // LoadImageA sees the file only after its header and size have been checked.
  if (check_file(path) != hvx_2d_bmp_check::complete) return nullptr;
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

HBITMAP hvx_2d_new_dib(int32_t width, int32_t height, uint32_t** pixels) {
  std::size_t bytes = 0;
  // The second limit keeps the byte count within a signed 32-bit value, which the GDI+ code relies
  // on for its stride.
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
  auto* sprite = dc ? new hvx_sprite() : nullptr;
  if (!dc || !sprite || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth < 1 ||
      info.bmHeight == 0) {
    if (dc) DeleteDC(dc);
    delete sprite;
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

hvx_2d_sprite_state& hvx_2d_sprite_state_of(hvx_sprite* sprite) { return *sprite; }

void hvx_2d_platform_sprite_size(const hvx_sprite* sprite, int32_t* width, int32_t* height) {
  *width = sprite->width;
  *height = sprite->height;
}

hvx_2d_box hvx_2d_platform_collision_box(const hvx_sprite* sprite, float x, float y) {
  if (sprite->width < 1 || sprite->height < 1) return {x, y, 0, 0};
  return collision_box(sprite, x, y);
}

void hvx_2d_platform_sprite_mask(hvx_sprite* sprite, hvx_colour colour) {
  sprite->masked = true;
  sprite->mask_colour = RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

void hvx_2d_platform_queue_sprite(const hvx_2d_sprite_command& command) {
  hvx_2d_screen().frame.sprites.add(command);
}

void hvx_2d_platform_sprite_free(hvx_sprite* sprite) {
  hvx_2d_screen().frame.forget_sprite(sprite);
  SelectObject(sprite->dc, sprite->old_bitmap);
  DeleteDC(sprite->dc);
  hvx_2d_gdiplus_dispose(sprite->gdiplus_image);
  DeleteObject(sprite->bitmap);
  delete sprite;
}

extern "C" {

hvx_sprite* LoadSprite(const char* path, int32_t, int32_t, int32_t) {
  if (!path || !path[0]) return nullptr;
  hvx_2d_bmp_check check = check_file(path);
  if (check == hvx_2d_bmp_check::incomplete) return nullptr;
  // A complete BMP goes to GDI first. If that fails, or the check gives neither complete nor
  // incomplete, GDI+ tries the file.
  HBITMAP bitmap = check == hvx_2d_bmp_check::complete ? hvx_2d_load_bmp(path) : nullptr;
  if (bitmap) return hvx_2d_sprite_from_bitmap(bitmap, nullptr);
  void* image = nullptr;
  if (!hvx_2d_gdiplus_load(path, &image, &bitmap)) return nullptr;
  hvx_sprite* sprite = hvx_2d_sprite_from_bitmap(bitmap, nullptr);
  if (!sprite) {
    // The bitmap is already deleted at this point, but the image is not yet attached to a record
    // and has to be released here.
    hvx_2d_gdiplus_dispose(image);
    return nullptr;
  }
  sprite->gdiplus_image = image;
  // The GDI+ loader delivers premultiplied pixels, the form AlphaBlend needs.
  sprite->has_alpha = true;
  return sprite;
}

hvx_sprite* CreateSprite(int32_t frame_width, int32_t frame_height, int32_t) {
  uint32_t* pixels = nullptr;
  // Sizes below 1 are raised to 1, so a request for 0 x 50 gives a 1 x 50 sprite.
  HBITMAP bitmap = hvx_2d_new_dib(frame_width < 1 ? 1 : frame_width,
                                  frame_height < 1 ? 1 : frame_height, &pixels);
  return bitmap ? hvx_2d_sprite_from_bitmap(bitmap, pixels) : nullptr;
}

hvx_sprite* hvx_2d_sprite_new_from_pixbuf(void*) { return nullptr; }

}  // extern "C"
