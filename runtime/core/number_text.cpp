// Numbers to text and back.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/string_pools.h"

namespace {

constexpr std::size_t number_slot_bytes = decltype(hvx_str_pool)::slot_bytes;

// The most decimals a slot can show after "0."; more could never fit.
constexpr int max_decimals = static_cast<int>(number_slot_bytes) - 3;

// Below 2^53 every double rounds to an exact integer, and rounding to
// nearest-even is what the fixed-point conversion does, so the common
// whole-number case skips the formatter.
bool whole_number_text(char* slot, double number) {
  if (!(std::fabs(number) < 9007199254740992.0)) return false;
  const double rounded = std::nearbyint(number);
  char digits[20];
  int count = 0;
  for (uint64_t rest = static_cast<uint64_t>(std::fabs(rounded)); count == 0 || rest;
       rest /= 10) {
    digits[count++] = static_cast<char>('0' + rest % 10);
  }
  char* out = slot;
  if (std::signbit(rounded)) *out++ = '-';
  while (count) *out++ = digits[--count];
  *out = '\0';
  return true;
}

}  // namespace

extern "C" const char* hvx_str(double number, int32_t decimals) {
  char* slot = HVX_POOL_SLOT(hvx_str_pool);
  if (decimals <= 0 && whole_number_text(slot, number)) return slot;
  const int shown = decimals <= 0 ? 0 : (decimals < max_decimals ? decimals : max_decimals);
  const int needed = std::snprintf(slot, number_slot_bytes, "%.*f", shown, number);
  // A cut fixed-point text would be a different number: use the shortest
  // exponent form that reads back as the same double.
  if (needed >= static_cast<int>(number_slot_bytes)) {
    *std::to_chars(slot, slot + number_slot_bytes - 1, number, std::chars_format::scientific)
         .ptr = '\0';
  }
  return slot;
}

extern "C" const char* hvx_chr(int32_t code) {
  char* slot = HVX_POOL_SLOT(hvx_str_pool);
  slot[0] = static_cast<char>(code & 0xff);
  slot[1] = '\0';
  return slot;
}

extern "C" double VAL(const char* text) {
  return text ? std::strtod(text, nullptr) : 0.0;
}

extern "C" const char* baseconv(uint32_t value, int32_t base) {
  static char digits[33];
  if (base < 2 || base > 16) return nullptr;
  char* out = digits + sizeof digits - 1;
  *out = '\0';
  do {
    *--out = "0123456789abcdef"[value % static_cast<uint32_t>(base)];
    value /= static_cast<uint32_t>(base);
  } while (value);
  return out;
}
