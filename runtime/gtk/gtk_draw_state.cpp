#include "gtk/gtk_draw_state.h"

namespace {

// Integers travel in the data pointer itself; the text colour is stored on
// the heap because 0 (black) must stay distinguishable from "unset".
int32_t get_int(GtkWidget* toplevel, const char* key) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(toplevel), key));
}

void set_int(GtkWidget* toplevel, const char* key, int32_t value) {
  g_object_set_data(G_OBJECT(toplevel), key, GINT_TO_POINTER(value));
}

}  // namespace

uint32_t hvx_gtk_background(GtkWidget* toplevel) {
  return GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_WINDOW_BG));
}

void hvx_gtk_set_background(GtkWidget* toplevel, uint32_t colour) {
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_WINDOW_BG, GUINT_TO_POINTER(colour));
}

uint32_t hvx_gtk_text_colour(GtkWidget* toplevel) {
  auto* colour = static_cast<const uint32_t*>(
      g_object_get_data(G_OBJECT(toplevel), HVX_KEY_TEXT_COLOUR));
  return colour ? *colour : HVX_DEFAULT_TEXT_COLOUR;
}

void hvx_gtk_set_text_colour(GtkWidget* toplevel, uint32_t colour) {
  auto* stored = static_cast<uint32_t*>(g_try_malloc(sizeof(uint32_t)));
  if (!stored) return;
  *stored = colour;
  g_object_set_data_full(G_OBJECT(toplevel), HVX_KEY_TEXT_COLOUR, stored, g_free);
}

void hvx_gtk_text_cursor(GtkWidget* toplevel, int32_t* x, int32_t* y) {
  *x = get_int(toplevel, HVX_KEY_TEXT_CURSOR_X);
  *y = get_int(toplevel, HVX_KEY_TEXT_CURSOR_Y);
}

void hvx_gtk_set_text_cursor(GtkWidget* toplevel, int32_t x, int32_t y) {
  set_int(toplevel, HVX_KEY_TEXT_CURSOR_X, x);
  set_int(toplevel, HVX_KEY_TEXT_CURSOR_Y, y);
}

int32_t hvx_gtk_pen_width(GtkWidget* toplevel) {
  int32_t width = get_int(toplevel, HVX_KEY_PEN_WIDTH);
  return width < 1 ? 1 : width;
}

void hvx_gtk_set_pen_width(GtkWidget* toplevel, int32_t width) {
  set_int(toplevel, HVX_KEY_PEN_WIDTH, width < 1 ? 1 : width);
}

const char* hvx_gtk_canvas_font(GtkWidget* toplevel) {
  auto* font = static_cast<const char*>(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_CANVAS_FONT));
  return (font && *font) ? font : HVX_DEFAULT_CANVAS_FONT;
}
