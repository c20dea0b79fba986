// Eight bytes at a time. Past the first aligned address every read is one
// aligned word, which never reaches into a page the text does not touch, so
// the bytes read beyond the terminator are never outside mapped memory.
#include "core/strings/text_scan.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

bool has_zero_byte(uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; }

}  // namespace

std::size_t hvx_scan_length_within(const char* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && (reinterpret_cast<uintptr_t>(text + length) & 7) != 0) {
    if (text[length] == '\0') return length;
    ++length;
  }
  while (limit - length >= 8) {
    uint64_t word;
    std::memcpy(&word, text + length, sizeof word);
    if (has_zero_byte(word)) break;
    length += 8;
  }
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

std::size_t hvx_scan_length(const char* text) { return hvx_scan_length_within(text, SIZE_MAX); }
