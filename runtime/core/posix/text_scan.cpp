// The C library's scans are vectorised here.
#include "core/strings/text_scan.h"

#include <cstring>

std::size_t hvx_scan_length(const char* text) { return std::strlen(text); }

std::size_t hvx_scan_length_within(const char* text, std::size_t limit) {
  return strnlen(text, limit);
}
