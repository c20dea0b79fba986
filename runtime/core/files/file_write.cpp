// Raw writes.
#include <halvex/files.h>

#include <cstdint>
#include <cstdio>

#include "core/files/file_handles.h"

namespace {
constexpr uint64_t write_limit = 64000;
}

extern "C" void* __write(void* file, const void* data, uint64_t length) {
  if (!data) return nullptr;
  std::FILE* stream = hvx_file_stream(file, hvx_file_use::write);
  if (!stream) return nullptr;
  if (length > write_limit) {
    std::fprintf(stderr, "WARNING: __write: clamping suspicious len=%zu (raw ptr=%p)\n",
                 static_cast<std::size_t>(length),
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(length)));
    length = write_limit;
  }
  // Through the stream, so the bytes land at its position even when it
  // has buffered reads or records.
  if (length > 0) {
    std::fwrite(data, 1, static_cast<std::size_t>(length), stream);
    std::fflush(stream);
  }
  return const_cast<void*>(data);
}
