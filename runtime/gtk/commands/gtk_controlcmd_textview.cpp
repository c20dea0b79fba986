// The native text-view operations of rich edits, multi-line edits and text
// pages, over the view's buffer.
#include "core/window/backend.h"
#include "gtk/commands/gtk_controlcmd.h"

namespace {

GtkTextBuffer* buffer_of(void* view) { return gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)); }

}  // namespace

int32_t hvx_backend_text_length(void* view) {
  return gtk_text_buffer_get_char_count(buffer_of(view));
}

int32_t hvx_backend_text_line_count(void* view) {
  return gtk_text_buffer_get_line_count(buffer_of(view));
}

void hvx_backend_text_copy_line(void* view, int32_t line, char* data, std::size_t size) {
  GtkTextBuffer* buffer = buffer_of(view);
  GtkTextIter start, end;
  gtk_text_buffer_get_iter_at_line(buffer, &start, line);
  end = start;
  if (!gtk_text_iter_ends_line(&end)) gtk_text_iter_forward_to_line_end(&end);
  char* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  hvx_gtk_copy_out(data, size, text);
  g_free(text);
}

int32_t hvx_backend_text_line_of(void* view, int32_t offset) {
  GtkTextIter at;
  gtk_text_buffer_get_iter_at_offset(buffer_of(view), &at, offset);
  return gtk_text_iter_get_line(&at);
}

int32_t hvx_backend_text_line_start(void* view, int32_t line) {
  GtkTextIter start;
  gtk_text_buffer_get_iter_at_line(buffer_of(view), &start, line);
  return gtk_text_iter_get_offset(&start);
}

void hvx_backend_text_select(void* view, int32_t low, int32_t high) {
  GtkTextBuffer* buffer = buffer_of(view);
  GtkTextIter cursor, bound;
  gtk_text_buffer_get_iter_at_offset(buffer, &cursor, low);
  gtk_text_buffer_get_iter_at_offset(buffer, &bound, high);
  gtk_text_buffer_select_range(buffer, &cursor, &bound);
}

void hvx_backend_text_delete_selection(void* view) {
  gtk_text_buffer_delete_selection(buffer_of(view), FALSE, TRUE);
}
