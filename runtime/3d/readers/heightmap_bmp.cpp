#include "3d/readers/heightmap_bmp.h"

#include <cstdlib>

#include "3d/readers/byte_order.h"

namespace {

constexpr size_t kHeaderSize = 54;

bool side_ok(int32_t side) { return side >= kHvx3dMinMapSide && side <= kHvx3dMaxMapSide; }

}  // namespace

uint8_t* hvx3d_read_bmp_rgb(const uint8_t* data, size_t size, int32_t* width, int32_t* height) {
  if (!data || !width || !height || size < kHeaderSize || data[0] != 'B' || data[1] != 'M')
    return nullptr;
  const uint32_t offset = hvx3d_le32(data + 10);
  const auto w = static_cast<int32_t>(hvx3d_le32(data + 18));
  const auto h = static_cast<int32_t>(hvx3d_le32(data + 22));
  if (offset < kHeaderSize || !side_ok(w) || !side_ok(h) || hvx3d_le16(data + 28) != 24)
    return nullptr;
  const size_t stride = (3 * static_cast<size_t>(w) + 3) & ~static_cast<size_t>(3);
  if (offset > size || size - offset < stride * h) return nullptr;
  auto* rgb = static_cast<uint8_t*>(std::malloc(3 * static_cast<size_t>(w) * h));
  if (!rgb) return nullptr;
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* in = data + offset + stride * row;
    uint8_t* out = rgb + 3 * static_cast<size_t>(w) * (h - 1 - row);
    for (int32_t x = 0; x < w; ++x, in += 3, out += 3) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
  }
  *width = w;
  *height = h;
  return rgb;
}
