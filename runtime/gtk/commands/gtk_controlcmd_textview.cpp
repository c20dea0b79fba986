// Text-view commands of rich edits, multi-line edits and text pages.
#include <algorithm>

#include "core/operand_rules.h"
#include "gtk/commands/gtk_controlcmd.h"

namespace {

constexpr std::size_t kDefaultLineBuffer = 255;

enum : int32_t {
  kDeleteSelection = 1,
  kGetLine = 11,
  kLineCount = 12,
  kSelect = 15,
  kLineOfOffset = 20,
  kLineStart = 187
};

bool is_size(intptr_t value) {
  return value > 0 && static_cast<uintptr_t>(value) <= kHvxLargestNumberOperand;
}

void copy_line(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  std::size_t size = hvx_operand_buffer_size(c.value, kDefaultLineBuffer);
  if (c.index < 0 || c.index >= gtk_text_buffer_get_line_count(buffer)) {
    hvx_gtk_copy_out(c.data, size, "");
    return;
  }
  GtkTextIter start, end;
  gtk_text_buffer_get_iter_at_line(buffer, &start, c.index);
  end = start;
  if (!gtk_text_iter_ends_line(&end)) gtk_text_iter_forward_to_line_end(&end);
  char* line = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  hvx_gtk_copy_out(c.data, size, line);
  g_free(line);
}

void select_range(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  int end = is_size(c.value) ? static_cast<int>(c.value) : gtk_text_buffer_get_char_count(buffer);
  hvx_gtk_select_offsets(buffer, c.index, end);
}

int line_of_offset(GtkTextBuffer* buffer, int offset) {
  GtkTextIter at;
  gtk_text_buffer_get_iter_at_offset(buffer, &at, std::max(offset, 0));
  return gtk_text_iter_get_line(&at);
}

}  // namespace

void hvx_gtk_select_offsets(GtkTextBuffer* buffer, int first, int second) {
  int count = gtk_text_buffer_get_char_count(buffer);
  int low = std::clamp(std::min(first, second), 0, count);
  int high = std::clamp(std::max(first, second), 0, count);
  GtkTextIter cursor, bound;
  gtk_text_buffer_get_iter_at_offset(buffer, &cursor, low);
  gtk_text_buffer_get_iter_at_offset(buffer, &bound, high);
  gtk_text_buffer_select_range(buffer, &cursor, &bound);
}

int hvx_gtk_line_start_offset(GtkTextBuffer* buffer, int line) {
  GtkTextIter start;
  gtk_text_buffer_get_iter_at_line(buffer, &start, std::max(line, 0));
  return gtk_text_iter_get_offset(&start);
}

intptr_t hvx_gtk_text_view_command(GtkTextView* view, const hvx_gtk_command& c) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  switch (c.command) {
    case kDeleteSelection: gtk_text_buffer_delete_selection(buffer, FALSE, TRUE); return 0;
    case kGetLine: copy_line(buffer, c); return 0;
    case kLineCount: return gtk_text_buffer_get_line_count(buffer);
    case kSelect: select_range(buffer, c); return 0;
    case kLineOfOffset: return line_of_offset(buffer, c.index);
    case kLineStart: return hvx_gtk_line_start_offset(buffer, c.index);
    default: return 0;
  }
}
