// Low mappings on Windows: VirtualAlloc at a hint that walks the low 2 GiB.
#include "3d/low_memory.h"

#include <windows.h>

namespace {

constexpr uintptr_t first_hint = 0x10000;
constexpr uintptr_t hint_step = 0x10000;
constexpr uintptr_t last_hint = 0x7FFF0000;
constexpr int max_tries = 64;

// Position vectors and buffers walk independently.
uintptr_t vector_hint = first_hint;
uintptr_t buffer_hint = first_hint;

void* map_at_hints(uintptr_t& hint, uint64_t bytes) {
  if (bytes > hvx3d_low_limit) return nullptr;
  const uint64_t size = hvx3d_page_round(bytes);
  for (int attempt = 0; attempt < max_tries; ++attempt) {
    void* block = VirtualAlloc(reinterpret_cast<void*>(hint), static_cast<SIZE_T>(size),
                               MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    hint += hint_step;
    if (hint > last_hint) hint = first_hint;
    if (!block) continue;
    if (reinterpret_cast<uintptr_t>(block) + size <= hvx3d_low_limit) return block;
    VirtualFree(block, 0, MEM_RELEASE);
  }
  return nullptr;
}

}  // namespace

void* hvx3d_mmap_low32(uint64_t bytes) { return map_at_hints(buffer_hint, bytes); }

void hvx3d_munmap_low32(void* address, uint64_t) {
  if (address) VirtualFree(address, 0, MEM_RELEASE);
}

void* hvx3d_mmap_vec3_low32() { return map_at_hints(vector_hint, hvx3d_page_bytes); }
