#include "gtk/draw/gtk_draw_commands.h"

#include <cmath>

#include "gtk/draw/gtk_cairo_colour.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/draw/gtk_canvas_text.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_window.h"

namespace {

void line_segment(cairo_t* cr, const hvx_draw_command& line) {
  cairo_move_to(cr, line.x1, line.y1);
  cairo_line_to(cr, line.x2, line.y2);
}

void draw_line(cairo_t* cr, GtkWidget* toplevel, const hvx_draw_command& line) {
  hvx_gtk_set_source_colour(cr, line.line_color);
  cairo_set_line_width(cr, hvx_gtk_pen_width(toplevel));
  cairo_new_path(cr);
  line_segment(cr, line);
  cairo_stroke(cr);
}

// The pen width is not applied to circles: their outline keeps cairo's
// default width, also after lines replayed on the same context.
constexpr double kCairoDefaultLineWidth = 2.0;

void draw_circle(cairo_t* cr, const hvx_draw_command& circle) {
  cairo_set_line_width(cr, kCairoDefaultLineWidth);
  cairo_new_sub_path(cr);
  hvx_gtk_set_source_colour(cr, circle.fill);
  cairo_arc(cr, circle.cx, circle.cy, circle.radius, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  hvx_gtk_set_source_colour(cr, circle.outline);
  cairo_stroke(cr);
}

void draw_rect(cairo_t* cr, GtkWidget* toplevel, const hvx_draw_command& rect) {
  if (rect.fill != HVX_NO_COLOUR) {
    hvx_gtk_set_source_colour(cr, rect.fill);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr);
  }
  if (rect.outline != HVX_NO_COLOUR) {
    hvx_gtk_set_source_colour(cr, rect.outline);
    cairo_set_line_width(cr, hvx_gtk_pen_width(toplevel));
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_stroke(cr);
  }
}

void draw_text(cairo_t* cr, GtkWidget* toplevel, const hvx_draw_command& text) {
  if (!text.text) return;
  hvx_gtk_text utf8(text.text);
  PangoLayout* layout = hvx_gtk_canvas_layout(cr, toplevel, utf8.c_str());
  if (!layout) return;
  hvx_gtk_set_source_colour(cr, text.text_color);
  cairo_move_to(cr, text.x1, text.y1);
  pango_cairo_show_layout(cr, layout);
}

}  // namespace

hvx_draw_command* hvx_draw_command_new(int32_t kind) {
  auto* command = static_cast<hvx_draw_command*>(g_try_malloc0(sizeof(hvx_draw_command)));
  if (command) command->kind = kind;
  return command;
}

void hvx_draw_command_free(hvx_draw_command* command) {
  if (!command) return;
  g_free(command->text);
  g_free(command);
}

void hvx_gtk_rasterise(cairo_t* cr, GtkWidget* toplevel, const hvx_draw_command& command) {
  switch (command.kind) {
    case HVX_DRAW_LINE: draw_line(cr, toplevel, command); break;
    case HVX_DRAW_CIRCLE: draw_circle(cr, command); break;
    case HVX_DRAW_RECT: draw_rect(cr, toplevel, command); break;
    case HVX_DRAW_TEXT: draw_text(cr, toplevel, command); break;
    default: break;
  }
}

void hvx_gtk_replay_draw_commands(cairo_t* cr, GtkWidget* toplevel, GPtrArray* commands) {
  const hvx_draw_command* open_line = nullptr;  // first line of the unstroked path
  auto stroke_lines = [&] {
    if (open_line) cairo_stroke(cr);
    open_line = nullptr;
  };
  for (guint i = 0; i < commands->len; ++i) {
    const auto* command = static_cast<const hvx_draw_command*>(g_ptr_array_index(commands, i));
    if (command->kind != HVX_DRAW_LINE) {
      stroke_lines();
      hvx_gtk_rasterise(cr, toplevel, *command);
      continue;
    }
    if (open_line && open_line->line_color != command->line_color) stroke_lines();
    if (!open_line) {
      hvx_gtk_set_source_colour(cr, command->line_color);
      cairo_set_line_width(cr, hvx_gtk_pen_width(toplevel));
      cairo_new_path(cr);
      open_line = command;
    }
    line_segment(cr, *command);
  }
  stroke_lines();
}

void hvx_gtk_add_draw_command(GtkWidget* toplevel, hvx_draw_command* command) {
  GtkWidget* area = hvx_gtk_draw_area(toplevel);
  // Revealed first, so that the canvas is made at the area's laid-out size.
  hvx_gtk_canvas_reveal(area);
  if (cairo_surface_t* canvas = hvx_gtk_canvas_ensure(toplevel, area)) {
    cairo_t* cr = cairo_create(canvas);
    hvx_gtk_rasterise(cr, toplevel, *command);
    cairo_destroy(cr);
    cairo_surface_flush(canvas);
    hvx_draw_command_free(command);
  } else {
    hvx_gtk_canvas_defer(toplevel, command);
  }
}
