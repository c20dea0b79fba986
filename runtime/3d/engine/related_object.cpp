// Related-object arguments: a handle passed as itself, or the address of the
// program's variable that holds it.
#include <cstdint>

#include "3d/engine/tables.h"
#include "core/readable_memory.h"

namespace {

// Values this low are never the address of a program variable.
constexpr uintptr_t lowest_address = 0x10000;

// A screen's window value (top bit and a handle), sign-extended or not.
int32_t screen_of_window_value(uintptr_t value) {
  const uint64_t wide = value;
  const uint64_t low = wide & 0xFFFFFFFFu;
  const uint64_t high = wide >> 32;
  if (high != 0 && high != 0xFFFFFFFFu) return 0;
  if ((low & hvx3d_window_value_bit) == 0) return 0;
  const uint64_t handle = low & ~uint64_t{hvx3d_window_value_bit};
  return handle >= 1 && handle < hvx3d_table_size ? static_cast<int32_t>(handle) : 0;
}

}  // namespace

int32_t hvx3d_hdl_from_obj_arg(const void* argument, hvx3d_kind table) {
  const auto value = reinterpret_cast<uintptr_t>(argument);
  if (value >= 1 && value < hvx3d_table_size) return static_cast<int32_t>(value);
  if (value < lowest_address) return 0;
  if (const int32_t screen = screen_of_window_value(value); screen != 0) {
    return table == hvx3d_kind::screen ? screen : 0;
  }
  int32_t handle = 0;
  return hvx_read_own_memory(argument, &handle, sizeof handle) ? handle : 0;
}
