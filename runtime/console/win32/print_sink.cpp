// PRINT's bytes on Windows: the standard output stream, or, when asked for,
// code page 437 text as wide characters straight to the console.
#include "console/print_sink.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"

namespace {

bool translation_asked() {
  const char* setting = std::getenv("HVX_CP437_UTF8");
  return setting && setting[0] == '1';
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

void hvx_cons_emit_str(const char* text) {
  if (!text) return;
  const std::size_t length = std::strlen(text);
  if (translation_asked() && hvx_cp437_has_high_bytes(text, length)) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && _isatty(_fileno(stdout)) &&
        write_wide(out, text, length)) {
      return;
    }
  }
  std::fwrite(text, 1, length, stdout);
}

}  // namespace

void hvx_print_put_byte(unsigned char byte) { std::putchar(byte); }

// Digits and number text hold no byte the console would show differently.
void hvx_print_put_text(const char* text, std::size_t length) {
  std::fwrite(text, 1, length, stdout);
}

void hvx_print_put_string(const char* text) { hvx_cons_emit_str(text); }

void hvx_print_end(bool) { std::fflush(stdout); }
