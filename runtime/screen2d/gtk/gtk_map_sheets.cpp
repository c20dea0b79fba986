// Map sheets: large images that tiles are cut from.
#include <algorithm>

#include <halvex/screen2d.h>

#include "core/files/regular_file.h"
#include "screen2d/gtk/gtk_sprite.h"
#include "screen2d/gtk/gtk_sprite_frames.h"

// Holds one reference to the image, released by hvx_2d_map_sheet_free().
struct hvx_map_sheet {
  GdkPixbuf* image;
};

namespace {

// Red, green and blue of a rectangle, whatever channels the sheet has.
void copy_rgb(GdkPixbuf* sheet, int x, int y, int width, int height, GdkPixbuf* tile, int to_x,
              int to_y) {
  // Row strides may include padding, so rows are stepped by stride and never by width times
  // channels.
  int from_channels = gdk_pixbuf_get_n_channels(sheet), from_pitch = gdk_pixbuf_get_rowstride(sheet);
  int to_pitch = gdk_pixbuf_get_rowstride(tile);
  const guint8* from = gdk_pixbuf_read_pixels(sheet);
  guint8* to = gdk_pixbuf_get_pixels(tile);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      // Widened before multiplying, since row times stride can exceed an int on a large sheet. A
      // fourth channel in the sheet is skipped; the tile has three.
      const guint8* p = from + static_cast<std::ptrdiff_t>(y + row) * from_pitch + (x + column) * from_channels;
      guint8* q = to + static_cast<std::ptrdiff_t>(to_y + row) * to_pitch + (to_x + column) * 3;
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
    }
}

}  // namespace

extern "C" {

hvx_map_sheet* hvx_2d_map_sheet_load(const char* path, int32_t* width, int32_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  if (!width || !height || hvx_check_regular_file(path) != hvx_file_check::regular) return nullptr;
  GdkPixbuf* image = gdk_pixbuf_new_from_file(path, nullptr);
  if (!image) return nullptr;
  *width = gdk_pixbuf_get_width(image);
  *height = gdk_pixbuf_get_height(image);
  return new hvx_map_sheet{image};
}

void hvx_2d_map_sheet_free(hvx_map_sheet* sheet) {
  if (!sheet) return;
  if (sheet->image) g_object_unref(sheet->image);
  delete sheet;
}

// A tile keeps its size; what lies outside the sheet is black.
hvx_sprite* hvx_2d_map_tile_from_sheet(hvx_map_sheet* sheet, int32_t x, int32_t y, int32_t width,
                                       int32_t height) {
  if (!sheet || !sheet->image || width < 1 || height < 1) return nullptr;
  GdkPixbuf* tile = hvx_2d_new_image(false, width, height);
  if (!tile) return nullptr;
  // Cuts the request to the sheet in 64 bits, as x + width can overflow 32. With x = -8 and width
  // = 32 on a sheet 100 wide, left is 0 and right is 24, so 24 columns land at tile column 8.
  int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width, gdk_pixbuf_get_width(sheet->image));
  int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height, gdk_pixbuf_get_height(sheet->image));
  // A request wholly outside the sheet copies nothing but still yields a tile.
  if (right > left && bottom > top)
    copy_rgb(sheet->image, static_cast<int>(left), static_cast<int>(top),
             static_cast<int>(right - left), static_cast<int>(bottom - top), tile,
             static_cast<int>(left - x), static_cast<int>(top - y));
  auto* sprite = new hvx_sprite();
  // The sprite takes over the tile's reference. The pixels are copies, so the sheet can be freed
  // while the tile lives on.
  sprite->image = tile;
  return sprite;
}

}  // extern "C"
