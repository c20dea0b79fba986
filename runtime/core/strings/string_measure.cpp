// Lengths, emptiness and character codes.
#include <cstring>

#include "core/strings/string_pools.h"
#include "core/strings/text_scan.h"

namespace {
constexpr std::size_t len_limit = 16384;
}

extern "C" int64_t hvx_len(const char* text) {
  return text ? static_cast<int64_t>(hvx_scan_length_within(text, len_limit)) : 0;
}

extern "C" int64_t BASELEN(const char* text) {
  return text ? static_cast<int64_t>(hvx_scan_length(text)) : 0;
}

extern "C" int32_t hvx_cstr_is_empty(const char* text) { return !text || !*text; }

extern "C" int32_t hvx_asc(const char* text) {
  return text ? static_cast<unsigned char>(*text) : 0;
}
