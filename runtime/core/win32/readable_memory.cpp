/*
 * Reads the process's own memory through addresses that may not be readable, asking VirtualQuery
 * about each region before touching it. Both entry points step from region to region through
 * readable_end: one confirms a known range before copying it, the other searches for a NUL as it
 * goes. Either returns false when it meets an unreadable region.
 */
#include "core/readable_memory.h"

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
  // PAGE_GUARD is a modifier set beside an access such as PAGE_READWRITE, so the kReadable test
  // alone would let a guard page through.
  if (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)) return 0;
  if (!(info.Protect & kReadable)) return 0;
  return reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
}

bool readable(uintptr_t address, std::size_t size) {
  // The second test catches a range that wraps past the top of the address space.
  if (address == 0 || address + size < address) return false;
  uintptr_t last = address + size;
  // Neighbouring regions may differ in protection: walk them all.
  while (address < last) {
    uintptr_t end = readable_end(address);
    // Covers the 0 of an unreadable region and ensures that each round moves forward.
    if (end <= address) return false;
    address = end;
  }
  return true;
}

}  // namespace

bool hvx_read_own_memory(const void* address, void* target, std::size_t count) {
  if (!readable(reinterpret_cast<uintptr_t>(address), count)) return false;
  std::memcpy(target, address, count);
  return true;
}

bool hvx_measure_own_string(const char* text, std::size_t* length) {
  auto at = reinterpret_cast<uintptr_t>(text);
  while (at != 0) {
    uintptr_t end = readable_end(at);
    if (end <= at) return false;
    // The search stops at the region's end, so the next region is queried before any of it is
    // read.
    const void* zero = std::memchr(reinterpret_cast<const void*>(at), 0, end - at);
    if (zero) {
      *length = static_cast<std::size_t>(static_cast<const char*>(zero) - text);
      return true;
    }
    at = end;
  }
  return false;
}
