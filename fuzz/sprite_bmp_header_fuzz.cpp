// BMP headers of any bytes, judged against a file size taken from the input.
// "Complete" must mean it: the file holds the header, and for uncompressed
// pixels every padded row after the offset (counted here in 128 bits).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen2d/bmp_header.h"

namespace {

using wide = unsigned __int128;

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Whether the file really holds the rows the header promises; true for
// headers whose pixels the check leaves to the loader.
bool holds_promised_rows(const uint8_t* head, uint64_t file_size) {
  const uint32_t compression = le32(head + 30);
  if (le32(head + 14) < 40 || (compression != 0 && compression != 3)) return true;
  const int64_t width = static_cast<int32_t>(le32(head + 18));
  const int64_t height = static_cast<int32_t>(le32(head + 22));
  const wide bits = static_cast<wide>(head[28] | head[29] << 8);
  if (width <= 0 || height == 0) return false;
  const wide stride = (static_cast<wide>(width) * bits + 31) / 32 * 4;
  const wide rows = static_cast<wide>(height < 0 ? -height : height);
  return le32(head + 10) + stride * rows <= file_size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint64_t file_size = 0;
  if (size >= 8) std::memcpy(&file_size, data, 8);
  const uint8_t* head = size >= 8 ? data + 8 : data;
  size_t head_size = size >= 8 ? size - 8 : size;
  if (head_size > kHvx2dBmpHeadBytes) head_size = kHvx2dBmpHeadBytes;
  const hvx_2d_bmp_check check = hvx_2d_check_bmp(head, head_size, file_size);
  const bool bmp = head_size >= 2 && head[0] == 'B' && head[1] == 'M';
  if ((check == hvx_2d_bmp_check::not_bmp) == bmp) __builtin_trap();
  if (check != hvx_2d_bmp_check::complete) return 0;
  if (head_size < kHvx2dBmpHeadBytes || file_size < kHvx2dBmpHeadBytes) __builtin_trap();
  if (!holds_promised_rows(head, file_size)) __builtin_trap();
  return 0;
}
