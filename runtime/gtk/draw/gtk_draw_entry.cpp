// The drawing statements on GTK: each becomes one draw command on the
// window's canvas (or kept for it until the canvas exists).
#include <cstring>

#include "core/window/backend.h"
#include "gtk/draw/gtk_draw_commands.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_window.h"

namespace {

// Null when memory is short, like the record itself.
char* copy_text(const char* text) {
  size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(g_try_malloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

// A new command of this kind for the record's window, filled in by fill;
// nothing when the window has no toplevel or memory is short.
template <typename Fill>
void add(hvx_window_record* record, hvx_draw_kind kind, Fill fill) {
  GtkWidget* toplevel = hvx_gtk_record_toplevel(record);
  if (!toplevel) return;
  hvx_draw_command* command = hvx_draw_command_new(kind);
  if (!command) return;
  if (!fill(*command, toplevel)) {
    hvx_draw_command_free(command);
    return;
  }
  hvx_gtk_add_draw_command(toplevel, command);
}

}  // namespace

void hvx_backend_draw_line(hvx_window_record* record, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           hvx_colour colour) {
  add(record, HVX_DRAW_LINE, [&](hvx_draw_command& line, GtkWidget*) {
    line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2;
    line.line_color = colour;
    return true;
  });
}

void hvx_backend_draw_circle(hvx_window_record* record, int32_t cx, int32_t cy, int32_t radius,
                             hvx_colour fill, hvx_colour outline) {
  add(record, HVX_DRAW_CIRCLE, [&](hvx_draw_command& circle, GtkWidget*) {
    circle.cx = cx, circle.cy = cy, circle.radius = radius;
    circle.fill = fill, circle.outline = outline;
    return true;
  });
}

void hvx_backend_draw_rect(hvx_window_record* record, int32_t x, int32_t y, int32_t width,
                           int32_t height, hvx_colour outline, hvx_colour fill) {
  add(record, HVX_DRAW_RECT, [&](hvx_draw_command& rect, GtkWidget*) {
    rect.x = x, rect.y = y, rect.width = width, rect.height = height;
    rect.outline = outline, rect.fill = fill;
    return true;
  });
}

void hvx_backend_draw_text(hvx_window_record* record, const char* text) {
  add(record, HVX_DRAW_TEXT, [&](hvx_draw_command& command, GtkWidget* toplevel) {
    command.text = copy_text(text);
    if (!command.text) return false;
    command.text_color = hvx_gtk_text_colour(toplevel);
    hvx_gtk_text_cursor(toplevel, &command.x1, &command.y1);
    return true;
  });
}
