// Block and whole-file reads, and the end-of-file test.
#include <halvex/files.h>

#include "core/files/file_handles.h"

namespace {
constexpr int whole_file_limit = 63999;
}

extern "C" int32_t hvx_read(void* file, char* buffer, int32_t length) {
  if (!buffer || length <= 0) return 1;
  std::FILE* stream = hvx_file_stream(file, hvx_file_use::read);
  if (!stream) return 1;
  // One byte of the buffer is kept for the NUL, so no data byte is lost.
  const std::size_t count = std::fread(buffer, 1, static_cast<std::size_t>(length) - 1, stream);
  if (count == 0) return 1;
  buffer[count] = '\0';
  return 0;
}

extern "C" char* hvx_file_read(void* file, char* buffer) {
  if (!buffer) return buffer;
  std::FILE* stream = hvx_file_stream(file, hvx_file_use::read);
  int stored = 0;
  if (stream) {
    int byte;
    while (stored < whole_file_limit && (byte = std::getc(stream)) != EOF) {
      buffer[stored++] = static_cast<char>(byte);
    }
    // Sets the end-of-file indicator for a file that fits exactly, and
    // leaves the first byte past a full buffer for the next read.
    if (stored == whole_file_limit && (byte = std::getc(stream)) != EOF) std::ungetc(byte, stream);
  }
  buffer[stored] = '\0';
  return buffer;
}

extern "C" int32_t hvx_eof(void* file) {
  std::FILE* stream = hvx_file_peek(file);
  // A failed read never reaches the end, and a loop until the end must stop.
  return !stream || std::feof(stream) || std::ferror(stream);
}
