// Numbers to text and back.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/strings/string_pools.h"

namespace {

constexpr std::size_t number_slot_bytes = decltype(hvx_str_pool)::slot_bytes;

// The most decimals a slot can show after "0."; more could never fit.
constexpr int max_decimals = static_cast<int>(number_slot_bytes) - 3;

// Ends the text at end; returns its length.
std::size_t terminated(char* slot, char* end) {
  *end = '\0';
  return static_cast<std::size_t>(end - slot);
}

// Rounds to the nearest integer, ties to even, as nearbyint does in the
// default rounding mode: adding and taking away 2^52 leaves no fraction
// bits. (The Windows C library's nearbyint saves and restores the whole
// floating-point environment on every call.) From 2^52 up every double is
// an integer already.
double rounded_to_even(double number) {
  constexpr double two_to_52 = 4503599627370496.0;
  const double magnitude = std::fabs(number);
  if (!(magnitude < two_to_52)) return number;
  return std::copysign((magnitude + two_to_52) - two_to_52, number);
}

// Below 2^53 every double rounds to an exact integer, and rounding to
// nearest-even is what the fixed-point conversion does, so the common
// whole-number case skips the formatter.
std::size_t whole_number_text(char* slot, double number) {
  const double rounded = rounded_to_even(number);
  char* digits = slot;
  if (std::signbit(rounded)) *digits++ = '-';
  const auto magnitude = static_cast<uint64_t>(std::fabs(rounded));
  return terminated(slot, std::to_chars(digits, slot + number_slot_bytes - 1, magnitude).ptr);
}

// Writes the number's text into the slot; returns its length.
std::size_t number_text(char* slot, double number, int32_t decimals) {
  if (decimals <= 0 && std::fabs(number) < 9007199254740992.0) {
    return whole_number_text(slot, number);
  }
  const int shown = decimals <= 0 ? 0 : (decimals < max_decimals ? decimals : max_decimals);
  const int needed = std::snprintf(slot, number_slot_bytes, "%.*f", shown, number);
  if (needed >= 0 && needed < static_cast<int>(number_slot_bytes)) {
    return static_cast<std::size_t>(needed);
  }
  // A cut fixed-point text would be a different number: use the shortest
  // exponent form that reads back as the same double.
  return terminated(
      slot,
      std::to_chars(slot, slot + number_slot_bytes - 1, number, std::chars_format::scientific).ptr);
}

}  // namespace

extern "C" const char* hvx_str(double number, int32_t decimals) {
  char* slot = HVX_POOL_SLOT(hvx_str_pool);
  hvx_note_result(slot, number_text(slot, number, decimals));
  return slot;
}

extern "C" const char* hvx_chr(int32_t code) {
  char* slot = HVX_POOL_SLOT(hvx_str_pool);
  slot[0] = static_cast<char>(code & 0xff);
  slot[1] = '\0';
  hvx_note_result(slot, slot[0] ? 1 : 0);
  return slot;
}

extern "C" double VAL(const char* text) { return text ? std::strtod(text, nullptr) : 0.0; }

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
