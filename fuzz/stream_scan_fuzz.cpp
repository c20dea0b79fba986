// The Windows line scanner (plain C stdio, byte by byte, built here under
// its own name) against the Linux one, which reads the C library's buffer:
// on the same bytes, with the same piece limit and stream buffer size,
// both copy the same pieces and leave the stream at the same byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/files/stream_scan.h"

std::size_t hvx_w32_stream_copy_line_part(std::FILE* stream, char* target, std::size_t limit);

namespace {

struct stream_of {
  std::FILE* stream;
  stream_of(const uint8_t* data, size_t size, size_t buffer)
      : stream(fmemopen(const_cast<uint8_t*>(data), size, "r")) {
    if (stream) std::setvbuf(stream, nullptr, _IOFBF, buffer);
  }
  ~stream_of() {
    if (stream) std::fclose(stream);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const size_t limit = 1 + data[0];
  const size_t buffer = 1 + data[1] * 8;
  const stream_of linux_side(data + 2, size - 2, buffer), windows_side(data + 2, size - 2, buffer);
  if (!linux_side.stream || !windows_side.stream) return 0;
  std::vector<char> from_linux(limit), from_windows(limit);
  for (;;) {
    const size_t a = hvx_stream_copy_line_part(linux_side.stream, from_linux.data(), limit);
    const size_t b = hvx_w32_stream_copy_line_part(windows_side.stream, from_windows.data(), limit);
    if (a != b || a > limit || std::memcmp(from_linux.data(), from_windows.data(), a) != 0) {
      __builtin_trap();
    }
    // What stops a piece: a line end, the limit or the end, the same for both.
    const int next = std::getc(linux_side.stream);
    if (next != std::getc(windows_side.stream)) __builtin_trap();
    if (next == EOF) return 0;
  }
}
