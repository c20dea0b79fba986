// Map sheets (BMP files) and tiles cut from them as sprites. A tile
// reaching past its sheet keeps black where the sheet has no pixels.
#include <halvex/screen2d.h>

#include <cstdlib>

#include "screen2d/win32/w32_sprite.h"

struct hvx_map_sheet {
  HBITMAP bitmap;
  HGDIOBJ old_bitmap;
  HDC dc;
  int32_t width, height;
};

extern "C" {

hvx_map_sheet* hvx_2d_map_sheet_load(const char* path, int32_t* width, int32_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  if (!path || !path[0]) return nullptr;
  HBITMAP bitmap = hvx_2d_load_bmp(path);
  BITMAP info = {};
  HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
  auto* sheet = dc ? static_cast<hvx_map_sheet*>(std::calloc(1, sizeof(hvx_map_sheet))) : nullptr;
  if (!sheet || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth < 1 ||
      info.bmHeight == 0) {
    std::free(sheet);
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  sheet->bitmap = bitmap;
  sheet->dc = dc;
  sheet->old_bitmap = SelectObject(dc, bitmap);
  sheet->width = info.bmWidth;
  sheet->height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  if (width) *width = sheet->width;
  if (height) *height = sheet->height;
  return sheet;
}

void hvx_2d_map_sheet_free(hvx_map_sheet* sheet) {
  if (!sheet) return;
  // GDI does not delete a bitmap that is still selected, so the original one goes back in before
  // the context and the sheet's bitmap are deleted.
  SelectObject(sheet->dc, sheet->old_bitmap);
  DeleteDC(sheet->dc);
  DeleteObject(sheet->bitmap);
  std::free(sheet);
}

hvx_sprite* hvx_2d_map_tile_from_sheet(hvx_map_sheet* sheet, int32_t x, int32_t y, int32_t width,
                                       int32_t height) {
  if (!sheet || width < 1 || height < 1) return nullptr;
  uint32_t* pixels = nullptr;
  HBITMAP bitmap = hvx_2d_new_dib(width, height, &pixels);
  hvx_sprite* tile = bitmap ? hvx_2d_sprite_from_bitmap(bitmap, pixels) : nullptr;
  if (!tile) return nullptr;
  // Clips to the sheet and shifts the target by the same amount: x -10 with width 32 copies sheet
  // columns 0 to 21 to tile columns 10 to 31.
  int32_t left = x < 0 ? 0 : x, top = y < 0 ? 0 : y;
  int32_t right = x + width > sheet->width ? sheet->width : x + width;
  int32_t bottom = y + height > sheet->height ? sheet->height : y + height;
  if (right > left && bottom > top)
    BitBlt(tile->dc, left - x, top - y, right - left, bottom - top, sheet->dc, left, top, SRCCOPY);
  // Finishes batched GDI work so that the tile's pixels can be read directly.
  GdiFlush();
  return tile;
}

}  // extern "C"
