// Lengths of NUL-terminated texts, whole or measured no further than a
// limit, as every string entry point takes them. Each system's file gives
// its fastest form: the Windows C library scans a byte at a time.
#pragma once

#include <cstddef>

std::size_t hvx_scan_length(const char* text);
std::size_t hvx_scan_length_within(const char* text, std::size_t limit);
