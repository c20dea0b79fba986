// The drawing statements: each becomes one draw command.
#include <halvex/canvas.h>

#include <cstring>

#include "gtk/draw/gtk_draw_commands.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_window.h"
#include "core/window/layer_hooks.h"

namespace {

// Null when memory is short, like the record itself.
char* copy_text(const char* text) {
  size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(g_try_malloc(size));
  if (copy) std::memcpy(copy, text, size);
  return copy;
}

}  // namespace

extern "C" {

void LINE(int32_t window, int32_t x1, int32_t y1, int32_t x2, int32_t y2, hvx_colour colour) {
  hvx_draw_command* line = hvx_draw_command_new(HVX_DRAW_LINE);
  if (!line) return;
  line->x1 = x1;
  line->y1 = y1;
  line->x2 = x2;
  line->y2 = y2;
  line->line_color = colour;
  hvx_gtk_add_draw_command(window, line);
}

void CIRCLE(int32_t window, int32_t cx, int32_t cy, int32_t radius, hvx_colour fill,
            hvx_colour outline) {
  if (auto to_screen = hvx_hooks().screen.circle) {
    to_screen(cx, cy, radius, fill, outline);
    return;
  }
  hvx_draw_command* circle = hvx_draw_command_new(HVX_DRAW_CIRCLE);
  if (!circle) return;
  circle->cx = cx;
  circle->cy = cy;
  circle->radius = radius;
  circle->fill = fill;
  circle->outline = outline;
  hvx_gtk_add_draw_command(window, circle);
}

void hvx_rect(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height,
              hvx_colour outline, hvx_colour fill) {
  hvx_draw_command* rect = hvx_draw_command_new(HVX_DRAW_RECT);
  if (!rect) return;
  rect->x = x;
  rect->y = y;
  rect->width = width;
  rect->height = height;
  rect->outline = outline;
  rect->fill = fill;
  hvx_gtk_add_draw_command(window, rect);
}

void hvx_print_to_window(int32_t window, const char* text) {
  GtkWidget* toplevel = hvx_gtk_toplevel(window);
  if (!toplevel || !text) return;
  hvx_draw_command* command = hvx_draw_command_new(HVX_DRAW_TEXT);
  if (!command) return;
  command->text = copy_text(text);
  if (!command->text) {
    hvx_draw_command_free(command);
    return;
  }
  command->text_color = hvx_gtk_text_colour(toplevel);
  hvx_gtk_text_cursor(toplevel, &command->x1, &command->y1);
  hvx_gtk_add_draw_command(window, command);
}

}  // extern "C"
