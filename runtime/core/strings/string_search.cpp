// Finding a pattern in a text.
#include <halvex/strings.h>

#include <cstring>

#include "core/strings/text_scan.h"

extern "C" int32_t instr_start(const char* text, const char* pattern, int32_t start) {
  if (!text || !pattern || !*pattern) return 0;
  if (start < 1) start = 1;
  const std::size_t skipped = static_cast<std::size_t>(start) - 1;
  if (hvx_scan_length_within(text, static_cast<std::size_t>(start)) < static_cast<std::size_t>(start)) {
    return 0;
  }
  const char* found = std::strstr(text + skipped, pattern);
  return found ? static_cast<int32_t>(found - text + 1) : 0;
}

extern "C" int32_t instr(const char* text, const char* pattern) {
  return instr_start(text, pattern, 1);
}
