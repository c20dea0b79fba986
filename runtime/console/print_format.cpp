// PRINT: the small formatter every console PRINT item goes through, and its
// fixed-format wrappers.
#include <halvex/console.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/cp437.h"
#include "console/platform.h"

namespace {

constexpr char digit_chars[] = "0123456789abcdef";

// Digits by repeated unsigned division into the end of the buffer; 0 is "0".
void put_unsigned(uint64_t value, unsigned base) {
  char digits[33];
  char* at = digits + sizeof digits;
  do {
    *--at = digit_chars[value % base];
    value /= base;
  } while (value != 0);
  hvx_print_put_text(at, static_cast<std::size_t>(digits + sizeof digits - at));
}

// The magnitude is taken unsigned, so the most negative value prints whole.
void put_signed(int64_t value) {
  uint64_t magnitude = static_cast<uint64_t>(value);
  if (value < 0) {
    hvx_print_put_byte('-');
    magnitude = 0 - magnitude;
  }
  put_unsigned(magnitude, 10);
}

void put_double(double value) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%g", value);
  // "%g" of a double is at most a sign, six digits, a point and an exponent.
  if (length > 0) hvx_print_put_text(text, static_cast<std::size_t>(length));
}

// Text without high bytes is the same either way: no need to ask.
void put_string(const char* text) {
  if (!text) return;
  const std::size_t length = std::strlen(text);
  if (hvx_cp437_has_high_bytes(text, length) && hvx_print_translates_cp437() &&
      hvx_print_put_cp437(text, length)) {
    return;
  }
  hvx_print_put_text(text, length);
}

unsigned base_of(char conversion) {
  return conversion == 'x' ? 16 : conversion == 'o' ? 8 : 10;
}

struct print_flags {
  bool wrote_something = false;
  bool wrote_line_feed = false;
};

// "%l" is a length modifier for d, u, x and o (a long argument) and for
// e, f and g; -1 when the next character is none of them, so that "%l" is
// an unknown conversion and that character ordinary text.
int put_long_conversion(char conversion, va_list& arguments) {
  switch (conversion) {
    case 'd': put_signed(va_arg(arguments, long)); return 1;
    case 'u':
    case 'x':
    case 'o': put_unsigned(va_arg(arguments, unsigned long), base_of(conversion)); return 1;
    case 'e':
    case 'f':
    case 'g': put_double(va_arg(arguments, double)); return 1;
    default: return -1;
  }
}

// One conversion; false when the character names none (nothing written, no
// argument taken). `format` points at the character after "%" and is moved
// past what the conversion used.
bool put_conversion(const char*& format, va_list& arguments, print_flags& flags) {
  const char conversion = *format++;
  switch (conversion) {
    case '%': hvx_print_put_byte('%'); return true;
    case 'c': {
      const auto byte = static_cast<unsigned char>(va_arg(arguments, int));
      hvx_print_put_byte(byte);
      if (byte == '\n') flags.wrote_line_feed = true;
      return true;
    }
    case 'd': put_signed(va_arg(arguments, int32_t)); return true;
    case 'u':
    case 'x':
    case 'o': put_unsigned(va_arg(arguments, uint32_t), base_of(conversion)); return true;
    case 'e':
    case 'f':
    case 'g': put_double(va_arg(arguments, double)); return true;
    case 's': put_string(va_arg(arguments, const char*)); return true;
    case 'l': {
      if (*format == '\0') return false;
      if (put_long_conversion(*format, arguments) < 0) return false;
      ++format;
      return true;
    }
    default: return false;
  }
}

void format_items(const char* format, va_list& arguments) {
  print_flags flags;
  while (*format) {
    const char byte = *format++;
    if (byte != '%') {
      hvx_print_put_byte(static_cast<unsigned char>(byte));
      flags.wrote_something = true;
      if (byte == '\n') flags.wrote_line_feed = true;
      continue;
    }
    if (*format == '\0') break;
    if (put_conversion(format, arguments, flags)) flags.wrote_something = true;
  }
  hvx_print_end(flags.wrote_something && !flags.wrote_line_feed);
}

}  // namespace

extern "C" {

int32_t hvx_print(const char* format, ...) {
  if (!format || !*format) {
    hvx_print_put_byte('\n');
    hvx_print_end(false);
    return 0;
  }
  va_list arguments;
  va_start(arguments, format);
  format_items(format, arguments);
  va_end(arguments);
  return 0;
}

void hvx_print_str(const char* text) {
  if (text) hvx_print("%s", text);
}

int32_t hvx_print_int(int32_t value) { return hvx_print("%d", value); }

int32_t hvx_print_newline(void) { return hvx_print("\n"); }

}  // extern "C"
