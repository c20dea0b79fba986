// Line parts on Windows: byte by byte through the C library.
#include "core/files/stream_scan.h"

std::size_t hvx_stream_copy_line_part(std::FILE* stream, char* target, std::size_t limit) {
  std::size_t copied = 0;
  while (copied < limit) {
    const int byte = std::getc(stream);
    if (byte == EOF) break;
    if (byte == '\n' || byte == '\r') {
      std::ungetc(byte, stream);
      break;
    }
    target[copied++] = static_cast<char>(byte);
  }
  return copied;
}
