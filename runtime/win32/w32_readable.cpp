/*
 * Finds out through VirtualQuery whether memory can be read, without touching it first. Each query
 * covers one region of uniform protection, and readable_end gives the address just past it. The
 * range test and the text search both step from region to region with that helper, and
 * hvx_w32_read_int32 builds on the range test.
 */
#include "win32/w32_readable.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                            PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// End of the readable region holding `address`, or 0 when it is not readable.
uintptr_t readable_end(uintptr_t address) {
  MEMORY_BASIC_INFORMATION info;
  if (VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) != sizeof info)
    return 0;
  if (info.State != MEM_COMMIT) return 0;
  // PAGE_GUARD is combined with an ordinary protection such as PAGE_READWRITE, so the mask test
  // below would not exclude it.
  if (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)) return 0;
  if (!(info.Protect & kReadable)) return 0;
  return reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
}

}  // namespace

bool hvx_w32_readable(uintptr_t address, size_t size) {
  // A range that wraps past the top of the address space is refused. A size of 0 at any other
  // address passes without a query.
  if (address == 0 || address + size < address) return false;
  uintptr_t last = address + size;
  // Neighbouring regions may differ in protection: walk them all.
  while (address < last) {
    // Four bytes at 0x1FFE with a region ending at 0x2000 need a second query from 0x2000, since
    // the range ends at 0x2002.
    uintptr_t end = readable_end(address);
    if (end <= address) return false;
    address = end;
  }
  return true;
}

bool hvx_w32_read_int32(uintptr_t address, int32_t* out) {
  if (!hvx_w32_readable(address, sizeof(int32_t))) return false;
  // Copying bytes also works for an address that is not aligned for int32_t.
  std::memcpy(out, reinterpret_cast<const void*>(address), sizeof(int32_t));
  return true;
}

const char* hvx_w32_readable_text(uintptr_t address) {
  uintptr_t at = address;
  while (at != 0) {
    uintptr_t end = readable_end(at);
    if (end <= at) return nullptr;
    // The search stops at the region's end, so it never reads memory that has not been checked.
    const void* zero = std::memchr(reinterpret_cast<const void*>(at), 0, end - at);
    if (zero) return reinterpret_cast<const char*>(address);
    at = end;
  }
  return nullptr;
}
