// Low mappings on Windows: VirtualAlloc at a hint that walks the low 2 GiB.
// The hint skips regions that are already taken, since the lowest megabytes
// of a process are often full.
#include "3d/engine/low_memory.h"

#include <windows.h>

namespace {

constexpr uintptr_t first_hint = 0x10000;
constexpr uintptr_t granularity = 0x10000;
constexpr uintptr_t last_hint = 0x7FFF0000;
constexpr int max_tries = 64;

// Position vectors and buffers walk independently.
uintptr_t vector_hint = first_hint;
uintptr_t buffer_hint = first_hint;

uintptr_t round_up(uintptr_t address) { return (address + granularity - 1) / granularity * granularity; }

// The start of the first free region at or after the hint that holds size
// bytes, or 0 when none does before the end of the low range.
uintptr_t free_region_from(uintptr_t hint, uint64_t size) {
  while (hint <= last_hint) {
    MEMORY_BASIC_INFORMATION region{};
    if (!VirtualQuery(reinterpret_cast<void*>(hint), &region, sizeof region)) return 0;
    const auto base = reinterpret_cast<uintptr_t>(region.BaseAddress);
    const uintptr_t end = base + region.RegionSize;
    if (region.State == MEM_FREE && end - hint >= size) return hint;
    hint = round_up(end);
  }
  return 0;
}

void* map_at_hints(uintptr_t& hint, uint64_t bytes) {
  if (bytes > hvx3d_low_limit) return nullptr;
  const uint64_t size = hvx3d_page_round(bytes);
  for (int attempt = 0; attempt < max_tries; ++attempt) {
    const uintptr_t at = free_region_from(hint, size);
    if (at == 0) {
      hint = first_hint;
      continue;
    }
    void* block = VirtualAlloc(reinterpret_cast<void*>(at), static_cast<SIZE_T>(size),
                               MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    hint = round_up(at + size);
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
