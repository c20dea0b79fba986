// Addresses handed to programs as numbers.
#include "3d/engine/low_memory.h"

int32_t hvx3d_ptr_to_hvx_int(const void* address) {
  const auto value = reinterpret_cast<uintptr_t>(address);
  return value < hvx3d_low_limit ? static_cast<int32_t>(value) : 0;
}
