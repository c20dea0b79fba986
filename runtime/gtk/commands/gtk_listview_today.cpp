#include <cstring>

#include "gtk/commands/gtk_listview.h"

bool hvx_lv_is_today(const char* text) {
  if (!text) return false;
  return (text[0] == '>' && text[1] == '>') || std::strstr(text, ">>> TODAY") != nullptr;
}
