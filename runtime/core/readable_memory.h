// Reading memory of this process that may not be mapped, without faulting.
// Operands a program may pass either as a number or as an address go
// through here, so that a number is never dereferenced on a guess.
#pragma once

#include <cstddef>
#include <cstdint>

// Copies count bytes at address into target; false, with target undefined,
// when any of them cannot be read.
bool hvx_read_own_memory(const void* address, void* target, std::size_t count);

// Measures the NUL-terminated string at text; false when unreadable memory
// comes before its NUL.
bool hvx_measure_own_string(const char* text, std::size_t* length);

// The text at address when its whole NUL-terminated string is readable;
// null otherwise.
inline const char* hvx_readable_text(uintptr_t address) {
  std::size_t length = 0;
  const char* text = reinterpret_cast<const char*>(address);
  return address != 0 && hvx_measure_own_string(text, &length) ? text : nullptr;
}
