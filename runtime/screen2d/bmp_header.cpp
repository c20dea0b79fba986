/*
 * Reads the file and info headers of a BMP by hand and compares the end of the pixel data with the
 * file's real size. Fields are assembled byte by byte, so neither alignment nor the machine's byte
 * order matters.
 */
#include "screen2d/bmp_header.h"

namespace {

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;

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
  if (compression == kBiRgb || compression == kBiBitfields) {
    // A negative height marks rows stored top down, so only its magnitude counts.
    uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which gives 12 bytes, not 9.
    uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    image_size = stride * rows;
  }
  return offset + image_size <= file_size ? hvx_2d_bmp_check::complete
                                          : hvx_2d_bmp_check::incomplete;
}
