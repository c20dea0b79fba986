// Statements that change how later drawing looks.
#include <halvex/canvas.h>

#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_window.h"

extern "C" {

void MOVE(int32_t window, int32_t x, int32_t y) {
  if (GtkWidget* toplevel = hvx_gtk_toplevel(window)) hvx_gtk_set_text_cursor(toplevel, x, y);
}

void FRONTPEN(int32_t window, hvx_colour colour) {
  if (GtkWidget* toplevel = hvx_gtk_toplevel(window)) hvx_gtk_set_text_colour(toplevel, colour);
}

void SETLINESTYLE(int32_t window, int32_t, int32_t width) {
  if (GtkWidget* toplevel = hvx_gtk_toplevel(window)) hvx_gtk_set_pen_width(toplevel, width);
}

// Raster modes do not exist for cairo drawing.
void DRAWMODE(int32_t, int32_t) {}

}  // extern "C"
