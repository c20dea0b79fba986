// Reading memory of this process that may not be mapped, without faulting.
#pragma once

#include <cstddef>

// Copies count bytes at address into target; false, with target undefined,
// when any of them cannot be read.
bool hvx_read_own_memory(const void* address, void* target, std::size_t count);

// Measures the NUL-terminated string at text; false when unreadable memory
// comes before its NUL.
bool hvx_measure_own_string(const char* text, std::size_t* length);
