// Low mappings on Linux: 32-bit placement, checked against 2 GiB.
#include "3d/engine/low_memory.h"

#include <sys/mman.h>

// The kernel is asked for a low address and the result is checked again, because a program must be
// able to hold it in a signed integer.
void* hvx3d_mmap_low32(uint64_t bytes) {
  if (bytes > hvx3d_low_limit) return nullptr;
  const uint64_t size = hvx3d_page_round(bytes);
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT,
                     -1, 0);
  if (block == MAP_FAILED) return nullptr;
  if (reinterpret_cast<uintptr_t>(block) + size > hvx3d_low_limit) {
    munmap(block, size);
    return nullptr;
  }
  return block;
}

void hvx3d_munmap_low32(void* address, uint64_t bytes) {
  // Takes the size first requested and rounds it as the mapping did.
  if (address) munmap(address, hvx3d_page_round(bytes));
}

void* hvx3d_mmap_vec3_low32() { return hvx3d_mmap_low32(hvx3d_page_bytes); }
