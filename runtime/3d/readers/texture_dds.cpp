#include "3d/readers/texture_dds.h"

#include <cstring>

#include "3d/readers/byte_order.h"
#include "3d/readers/texture_image.h"

namespace {

constexpr size_t kHeaderSize = 128;
constexpr uint32_t kAlphaPixels = 0x1;
constexpr uint32_t kFourCc = 0x4;
constexpr uint32_t kRgb = 0x40;
constexpr size_t kBlockSize = 8;

struct palette {
  uint8_t rgba[4][4];
};

palette block_palette(uint16_t c0, uint16_t c1) {
  palette p{};
  color565_to_rgb(c0, p.rgba[0]);
  color565_to_rgb(c1, p.rgba[1]);
  for (int ch = 0; ch < 3; ++ch) {
    const int a = p.rgba[0][ch], b = p.rgba[1][ch];
    if (c0 > c1) {
      p.rgba[2][ch] = static_cast<uint8_t>((2 * a + b) / 3);
      p.rgba[3][ch] = static_cast<uint8_t>((a + 2 * b) / 3);
    } else {
      p.rgba[2][ch] = static_cast<uint8_t>((a + b) >> 1);
    }
  }
  p.rgba[0][3] = p.rgba[1][3] = p.rgba[2][3] = 255;
  p.rgba[3][3] = c0 > c1 ? 255 : 0;  // three-colour mode: entry 3 is transparent black
  return p;
}

uint8_t* decode_dxt1(const uint8_t* pixels, uint32_t width, uint32_t height) {
  uint8_t* image = hvx3d_alloc_rgba(width, height);
  if (!image) return nullptr;
  const uint32_t per_row = (width + 3) / 4, rows = (height + 3) / 4;
  for (uint32_t by = 0; by < rows; ++by) {
    for (uint32_t bx = 0; bx < per_row; ++bx) {
      dxt1_decode_block(pixels + (static_cast<size_t>(by) * per_row + bx) * kBlockSize, image,
                        static_cast<int32_t>(width), static_cast<int32_t>(height),
                        static_cast<int32_t>(4 * bx), static_cast<int32_t>(4 * by));
    }
  }
  return image;
}

uint8_t* decode_bgra(const uint8_t* pixels, uint32_t width, uint32_t height, bool opaque) {
  uint8_t* image = hvx3d_alloc_rgba(width, height);
  if (!image) return nullptr;
  const size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* in = pixels + 4 * i;
    uint8_t* out = image + 4 * i;
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = opaque ? 255 : in[3];
  }
  return image;
}

}  // namespace

void color565_to_rgb(uint16_t colour, uint8_t rgb[3]) {
  rgb[0] = static_cast<uint8_t>((colour >> 11) * 255 / 31);
  rgb[1] = static_cast<uint8_t>(((colour >> 5) & 63) * 255 / 63);
  rgb[2] = static_cast<uint8_t>((colour & 31) * 255 / 31);
}

void dxt1_decode_block(const uint8_t* block, uint8_t* image, int32_t width, int32_t height,
                       int32_t x, int32_t y) {
  const palette p = block_palette(hvx3d_le16(block), hvx3d_le16(block + 2));
  uint32_t bits = hvx3d_le32(block + 4);
  for (int32_t j = 0; j < 4; ++j) {
    for (int32_t k = 0; k < 4; ++k, bits >>= 2) {
      if (x + k >= width || y + j >= height) continue;
      uint8_t* out = image + 4 * (static_cast<size_t>(y + j) * width + (x + k));
      std::memcpy(out, p.rgba[bits & 3], 4);
    }
  }
}

uint8_t* hvx3d_load_dds_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height) {
  if (!data || !width || !height || size < kHeaderSize || std::memcmp(data, "DDS ", 4) != 0)
    return nullptr;
  const uint32_t h = hvx3d_le32(data + 12), w = hvx3d_le32(data + 16);
  if (w < 1 || h < 1 || w > kHvx3dMaxTextureSide || h > kHvx3dMaxTextureSide) return nullptr;
  const uint32_t flags = hvx3d_le32(data + 80);
  const uint32_t bit_count = hvx3d_le32(data + 88);
  const uint8_t* pixels = data + kHeaderSize;
  const uint64_t available = size - kHeaderSize;
  uint8_t* image = nullptr;
  if ((flags & kFourCc) && std::memcmp(data + 84, "DXT1", 4) == 0) {
    const uint64_t blocks = static_cast<uint64_t>((w + 3) / 4) * ((h + 3) / 4);
    if (blocks * kBlockSize <= available) image = decode_dxt1(pixels, w, h);
  } else if ((flags & kRgb) && bit_count == 32) {
    if (4ull * w * h <= available) image = decode_bgra(pixels, w, h, !(flags & kAlphaPixels));
  }
  if (image) {
    *width = static_cast<int32_t>(w);
    *height = static_cast<int32_t>(h);
  }
  return image;
}
