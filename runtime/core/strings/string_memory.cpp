// Heap blocks the program asks for and frees itself.
#include <halvex/strings.h>

#include <cstdlib>

namespace {
constexpr int64_t new_limit = 16777216;
}

extern "C" void* NEW(int32_t count, int32_t size) {
  if (count <= 0) return nullptr;
  if (size <= 0) size = 1;
  // Taken in 64 bits so a large count times size cannot wrap into range.
  const int64_t total = int64_t{count} * size;
  if (total > new_limit) return nullptr;
  return std::calloc(static_cast<std::size_t>(total), 1);
}

extern "C" void hvx_delete(void* block) { std::free(block); }

extern "C" void* hvx_allocmem(uint64_t size) { return std::malloc(static_cast<std::size_t>(size)); }

extern "C" void hvx_freemem(void* block) { std::free(block); }

extern "C" int32_t hvx_sizeof(const void*) { return 0; }

extern "C" int32_t ISREF(const void*) { return 0; }
