// How a window's later drawing looks, kept on its toplevel.
#include "core/window/backend.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_window.h"

void hvx_backend_move_pen(hvx_window_record* record, int32_t x, int32_t y) {
  if (GtkWidget* toplevel = hvx_gtk_record_toplevel(record)) hvx_gtk_set_text_cursor(toplevel, x, y);
}

void hvx_backend_text_colour(hvx_window_record* record, hvx_colour colour) {
  if (GtkWidget* toplevel = hvx_gtk_record_toplevel(record)) hvx_gtk_set_text_colour(toplevel, colour);
}

void hvx_backend_line_width(hvx_window_record* record, int32_t width) {
  if (GtkWidget* toplevel = hvx_gtk_record_toplevel(record)) hvx_gtk_set_pen_width(toplevel, width);
}
