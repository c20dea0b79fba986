#include "core/readable_memory.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {
constexpr std::size_t chunk_bytes = 4096;
}

// The kernel does the reading, so an unmapped or unreadable page is an
// error result (or a short read) instead of a fault.
bool hvx_read_own_memory(const void* address, void* target, std::size_t count) {
  iovec local{target, count};
  iovec remote{const_cast<void*>(address), count};
  return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(count);
}

// Reads up to each chunk boundary in turn, so no read reaches past the
// page the NUL lies in.
bool hvx_measure_own_string(const char* text, std::size_t* length) {
  char chunk[chunk_bytes];
  for (std::size_t measured = 0;;) {
    const char* at = text + measured;
    const std::size_t count = chunk_bytes - reinterpret_cast<uintptr_t>(at) % chunk_bytes;
    if (!hvx_read_own_memory(at, chunk, count)) return false;
    if (const void* end = std::memchr(chunk, '\0', count)) {
      *length = measured + static_cast<std::size_t>(static_cast<const char*>(end) - chunk);
      return true;
    }
    measured += count;
  }
}
