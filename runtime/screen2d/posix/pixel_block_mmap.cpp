/*
 * Uses private anonymous pages, because those read as zero again after MADV_DONTNEED while their
 * addresses stay mapped.
 */
#include <sys/mman.h>

#include "screen2d/pixel_block.h"

void* hvx_2d_block_map(std::size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void hvx_2d_block_release(void* block, std::size_t bytes) { madvise(block, bytes, MADV_DONTNEED); }

void hvx_2d_block_unmap(void* block, std::size_t bytes) { munmap(block, bytes); }
