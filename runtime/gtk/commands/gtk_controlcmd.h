// CONTROLCMD on this back end: text operands and receiving buffers.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>

#include "core/window/backend.h"
#include "gtk/window/gtk_text.h"

using hvx_gtk_command = hvx_control_command;

// The command's text operand as UTF-8: `value` when it reads as a text,
// else `data`, else "".
class hvx_gtk_cmd_text : public hvx_gtk_text {
 public:
  explicit hvx_gtk_cmd_text(const hvx_gtk_command& c);
};

// Copies text into a receiving buffer of size bytes (nothing when data is
// null or size is 0): at most size - 1 bytes, cut on a character boundary,
// the rest zeroed.
void hvx_gtk_copy_out(char* data, std::size_t size, const char* text);

// The longest prefix of text of at most limit bytes that ends on a UTF-8
// character boundary.
std::size_t hvx_gtk_utf8_cut(const char* text, std::size_t length, std::size_t limit);

