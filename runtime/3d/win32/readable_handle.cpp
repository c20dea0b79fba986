// Related-object addresses are read only when the memory behind them is.
#include "3d/platform.h"
#include "win32/w32_readable.h"

bool hvx3d_platform_read_handle(const void* address, int32_t* handle) {
  return hvx_w32_read_int32(reinterpret_cast<uintptr_t>(address), handle);
}
