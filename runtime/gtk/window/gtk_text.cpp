#include "gtk/window/gtk_text.h"

#include <glib.h>

#include <initializer_list>

namespace {

// A UTF-8 copy of text that is not valid UTF-8.
char* utf8_copy(const char* text) {
  for (const char* charset : {"WINDOWS-1252", "ISO-8859-1"}) {
    char* converted = g_convert(text, -1, "UTF-8", charset, nullptr, nullptr, nullptr);
    if (converted) return converted;
  }
  const char* end = nullptr;
  g_utf8_validate(text, -1, &end);
  return g_strndup(text, static_cast<gsize>(end - text));
}

}  // namespace

hvx_gtk_text::hvx_gtk_text(const char* text) : text_(text ? text : ""), converted_(nullptr) {
  if (!g_utf8_validate(text_, -1, nullptr)) text_ = converted_ = utf8_copy(text_);
}

hvx_gtk_text::~hvx_gtk_text() { g_free(converted_); }
