#include "3d/readers/texture_tga.h"

#include "3d/readers/byte_order.h"
#include "3d/readers/texture_image.h"

namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTrueColour = 2;
constexpr uint8_t kBitsPerPixel = 24;

}  // namespace

uint8_t* hvx3d_load_tga_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height) {
  if (!data || !width || !height || size <= kHeaderSize) return nullptr;
  if (data[2] != kTrueColour || data[16] != kBitsPerPixel) return nullptr;
  const uint32_t w = hvx3d_le16(data + 12), h = hvx3d_le16(data + 14);
  const size_t offset = kHeaderSize + data[0];
  if (w < 1 || h < 1 || w > kHvx3dMaxTextureSide || h > kHvx3dMaxTextureSide) return nullptr;
  if (size < offset || size - offset < 3ull * w * h) return nullptr;
  uint8_t* image = hvx3d_alloc_rgba(w, h);
  if (!image) return nullptr;
  // The origin bit of the descriptor is not examined: rows are bottom-up.
  for (uint32_t row = 0; row < h; ++row) {
    const uint8_t* in = data + offset + 3ull * w * row;
    uint8_t* out = image + 4ull * w * (h - 1 - row);
    for (uint32_t x = 0; x < w; ++x, in += 3, out += 4) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      out[3] = 255;
    }
  }
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
  return image;
}
