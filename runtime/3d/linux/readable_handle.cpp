// Related-object addresses are read only when the memory behind them is.
#include "3d/platform.h"
#include "console/posix/memory_probe.h"

bool hvx3d_platform_read_handle(const void* address, int32_t* handle) {
  return hvx_read_own_memory(address, handle, sizeof *handle);
}
