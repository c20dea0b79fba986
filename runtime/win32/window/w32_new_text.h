// Strings the Win32 window calls hand back as new heap allocations, which
// the program owns.
#pragma once

#include <cstddef>

// Room for `length` bytes and a NUL, all zero; null if out of memory.
char* hvx_w32_new_text(std::size_t length);

inline char* hvx_w32_new_empty_text() { return hvx_w32_new_text(0); }
