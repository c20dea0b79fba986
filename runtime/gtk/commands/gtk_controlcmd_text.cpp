#include <cstring>

#include "core/operand_rules.h"
#include "gtk/commands/gtk_controlcmd.h"

hvx_gtk_cmd_text::hvx_gtk_cmd_text(const hvx_gtk_command& c)
    : hvx_gtk_text(hvx_operand_text_or(c.value, c.data)) {}

std::size_t hvx_gtk_utf8_cut(const char* text, std::size_t length, std::size_t limit) {
  if (length <= limit) return length;
  std::size_t cut = limit;
  // Back off over continuation bytes so that no character is split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

void hvx_gtk_copy_out(char* data, std::size_t size, const char* text) {
  if (!data || size == 0) return;
  std::size_t length = hvx_gtk_utf8_cut(text, std::strlen(text), size - 1);
  std::memcpy(data, text, length);
  std::memset(data + length, 0, size - length);
}
