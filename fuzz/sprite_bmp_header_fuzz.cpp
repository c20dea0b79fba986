// BMP headers of any bytes, judged against a file size taken from the input.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen2d/bmp_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint64_t file_size = 0;
  if (size >= 8) std::memcpy(&file_size, data, 8);
  const uint8_t* head = size >= 8 ? data + 8 : data;
  size_t head_size = size >= 8 ? size - 8 : size;
  if (head_size > kHvx2dBmpHeadBytes) head_size = kHvx2dBmpHeadBytes;
  hvx_2d_bmp_check check = hvx_2d_check_bmp(head, head_size, file_size);
  if (check == hvx_2d_bmp_check::complete && file_size < kHvx2dBmpHeadBytes) __builtin_trap();
  return 0;
}
