// Memory whose address a program can keep in a signed 32-bit integer: page
// mappings that lie wholly below 2 GiB.
#pragma once

#include <cstdint>

inline constexpr uint64_t hvx3d_low_limit = 0x80000000ull;  // 2 GiB
inline constexpr uint64_t hvx3d_page_bytes = 4096;

// A zero-filled read-write mapping of bytes rounded up to whole pages (0
// bytes maps one page), or null. Requests above 2 GiB are refused.
void* hvx3d_mmap_low32(uint64_t bytes);
void hvx3d_munmap_low32(void* address, uint64_t bytes);
// One low page for the public position vectors of the cameras.
void* hvx3d_mmap_vec3_low32();

// The address as a program integer: 0 when null or not below 2 GiB.
int32_t hvx3d_ptr_to_hvx_int(const void* address);

// Whole pages for a request.
inline uint64_t hvx3d_page_round(uint64_t bytes) {
  if (bytes == 0) return hvx3d_page_bytes;
  return (bytes + hvx3d_page_bytes - 1) / hvx3d_page_bytes * hvx3d_page_bytes;
}
