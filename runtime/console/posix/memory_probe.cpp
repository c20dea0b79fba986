#include "console/posix/memory_probe.h"

#include <sys/uio.h>
#include <unistd.h>

// The kernel does the reading, so an unmapped or unreadable page is an
// error result (or a short read) instead of a fault.
bool hvx_read_own_memory(const void* address, void* target, std::size_t count) {
  iovec local{target, count};
  iovec remote{const_cast<void*>(address), count};
  return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(count);
}
