// CONTROLCMD on this back end: the operands of one command and the command
// sets of each control kind.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>

#include "gtk/window/gtk_text.h"

struct hvx_gtk_command {
  int32_t command;
  int32_t index;
  intptr_t value;
  char* data;
};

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

intptr_t hvx_gtk_status_bar_command(GtkWidget* bar, const hvx_gtk_command& c);
intptr_t hvx_gtk_text_view_command(GtkTextView* view, const hvx_gtk_command& c);

// Text-view helpers shared with the text-view messages.
void hvx_gtk_select_offsets(GtkTextBuffer* buffer, int first, int second);
int hvx_gtk_line_start_offset(GtkTextBuffer* buffer, int line);
