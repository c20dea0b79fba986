// Operands that are either a small number or an address. A value is only
// taken as an address when the memory behind it can be read without a
// fault; every other value is treated as the number.
#pragma once

#include <cstddef>
#include <cstdint>

// Whether [address, address + size) lies in committed, readable memory
// without guard pages.
bool hvx_w32_readable(uintptr_t address, size_t size);

// Reads the int32 at `address` when it is readable; false (nothing read) else.
bool hvx_w32_read_int32(uintptr_t address, int32_t* out);

// `address` as a text when a terminating zero is reached within readable
// memory; null otherwise.
const char* hvx_w32_readable_text(uintptr_t address);
