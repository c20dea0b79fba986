// PRINT's bytes on Windows: the standard output stream, or, when asked for,
// code page 437 text as wide characters straight to the console.
#include "console/platform.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"

namespace {

HANDLE console_output() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  return out && out != INVALID_HANDLE_VALUE && _isatty(_fileno(stdout)) ? out : nullptr;
}

bool write_wide(HANDLE out, const char* text, std::size_t length) {
  auto* wide = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
  if (!wide) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    wide[i] = static_cast<wchar_t>(byte < 0x80 ? byte : hvx_cp437_ucs[byte - 0x80]);
  }
  wide[length] = L'\0';
  // What the stream holds was printed first.
  std::fflush(stdout);
  DWORD written = 0;
  const bool ok = WriteConsoleW(out, wide, static_cast<DWORD>(length), &written, nullptr) != 0;
  std::free(wide);
  return ok;
}

}  // namespace

void hvx_print_put_byte(unsigned char byte) { std::putchar(byte); }

void hvx_print_put_text(const char* text, std::size_t length) {
  std::fwrite(text, 1, length, stdout);
}

// Only when asked: the console's code page 437 already shows the bytes as
// the characters they are. Wide characters need a console to take them.
bool hvx_print_translates_cp437() {
  return hvx_cp437_translation_setting() == hvx_cp437_setting::on && console_output();
}

bool hvx_print_put_cp437(const char* text, std::size_t length) {
  HANDLE out = console_output();
  return out && write_wide(out, text, length);
}

void hvx_print_end(bool) { std::fflush(stdout); }
