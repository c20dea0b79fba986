#include "screen2d/bmp_header.h"

namespace {

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;

// The bytes of rows padded to four bytes each; false when the count does not
// fit in 64 bits (no file holds that many).
bool pixel_bytes(uint64_t width, uint16_t bits, uint64_t rows, uint64_t* bytes) {
  uint64_t row_bits = 0, stride = 0;
  if (__builtin_mul_overflow(width, bits, &row_bits)) return false;
  stride = (row_bits / 32 + (row_bits % 32 != 0)) * 4;
  return !__builtin_mul_overflow(stride, rows, bytes);
}

}  // namespace

hvx_2d_bmp_check hvx_2d_check_bmp(const uint8_t* head, std::size_t head_size, uint64_t file_size) {
  if (head_size < 2 || head[0] != 'B' || head[1] != 'M') return hvx_2d_bmp_check::not_bmp;
  if (head_size < kHvx2dBmpHeadBytes || file_size < kHvx2dBmpHeadBytes)
    return hvx_2d_bmp_check::incomplete;
  uint64_t offset = le32(head + 10);
  uint32_t info_size = le32(head + 14);
  if (info_size < 40) return hvx_2d_bmp_check::complete;  // old core headers: the loader decides
  int64_t width = static_cast<int32_t>(le32(head + 18));
  int64_t height = static_cast<int32_t>(le32(head + 22));
  uint16_t bits = le16(head + 28);
  uint32_t compression = le32(head + 30);
  uint64_t image_size = le32(head + 34);
  if (width <= 0 || height == 0) return hvx_2d_bmp_check::incomplete;
  if ((compression == kBiRgb || compression == kBiBitfields) &&
      !pixel_bytes(static_cast<uint64_t>(width), bits,
                   static_cast<uint64_t>(height < 0 ? -height : height), &image_size)) {
    return hvx_2d_bmp_check::incomplete;
  }
  uint64_t end = 0;
  return !__builtin_add_overflow(offset, image_size, &end) && end <= file_size
             ? hvx_2d_bmp_check::complete
             : hvx_2d_bmp_check::incomplete;
}
