// Win32 captions, where "&" marks the mnemonic, as GTK label text.
#include <cstring>

#include "gtk/controls/gtk_control.h"

namespace {

// Bytes of the character starting at p (a whole UTF-8 sequence).
int char_length(const char* p) {
  auto lead = static_cast<unsigned char>(*p);
  int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  for (int i = 1; i < length; ++i)
    if (!p[i]) return i;
  return length;
}

// mark: what a lone "&" before a character becomes ('\0' drops it).
void convert(const char* text, char* out, char mark) {
  int n = 0;
  const int limit = HVX_LABEL_TEXT_SIZE - 1;
  const char* p = text ? text : "";
  while (*p && n < limit) {
    if (p[0] == '&' && p[1] == '&') {
      out[n++] = '&';
      p += 2;
      continue;
    }
    if (p[0] == '&' && p[1]) {
      if (mark) out[n++] = mark;
      ++p;
    }
    int length = char_length(p);
    if (n + length > limit) break;
    std::memcpy(out + n, p, length);
    n += length;
    p += length;
  }
  out[n] = '\0';
}

}  // namespace

void hvx_gtk_win32_text_for_gtk_label(const char* text, char* out) { convert(text, out, '\0'); }

void hvx_gtk_convert_win32_menu_mnemonic(const char* text, char* out) { convert(text, out, '_'); }
