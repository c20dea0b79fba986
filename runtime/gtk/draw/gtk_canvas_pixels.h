// Direct access to a canvas's 32-bit pixels.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

struct hvx_canvas_pixels {
  uint32_t* data;
  int width, height;
  int stride;  // in pixels

  // Flushes pending drawing first, so that the pixels are current.
  explicit hvx_canvas_pixels(cairo_surface_t* canvas);

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
  uint32_t rgb(int x, int y) const { return row(y)[x] & 0x00FFFFFFu; }
};
