#include "gtk/draw/gtk_draw_state.h"

#include "gtk/window/gtk_quark.h"

namespace {

// Integers travel in the data pointer itself; the text colour is stored on
// the heap because 0 (black) must stay distinguishable from "unset".
template <const char* Key>
int32_t get_int(GtkWidget* toplevel) {
  return GPOINTER_TO_INT(g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<Key>()));
}

template <const char* Key>
void set_int(GtkWidget* toplevel, int32_t value) {
  g_object_set_qdata(G_OBJECT(toplevel), hvx_gtk_quark<Key>(), GINT_TO_POINTER(value));
}

}  // namespace

uint32_t hvx_gtk_background(GtkWidget* toplevel) {
  return GPOINTER_TO_UINT(g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_WINDOW_BG>()));
}

void hvx_gtk_set_background(GtkWidget* toplevel, uint32_t colour) {
  g_object_set_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_WINDOW_BG>(), GUINT_TO_POINTER(colour));
}

uint32_t hvx_gtk_text_colour(GtkWidget* toplevel) {
  auto* colour = static_cast<const uint32_t*>(
      g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_TEXT_COLOUR>()));
  return colour ? *colour : HVX_DEFAULT_TEXT_COLOUR;
}

void hvx_gtk_set_text_colour(GtkWidget* toplevel, uint32_t colour) {
  auto* stored = static_cast<uint32_t*>(g_try_malloc(sizeof(uint32_t)));
  if (!stored) return;
  *stored = colour;
  g_object_set_qdata_full(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_TEXT_COLOUR>(), stored, g_free);
}

void hvx_gtk_text_cursor(GtkWidget* toplevel, int32_t* x, int32_t* y) {
  *x = get_int<HVX_KEY_TEXT_CURSOR_X>(toplevel);
  *y = get_int<HVX_KEY_TEXT_CURSOR_Y>(toplevel);
}

void hvx_gtk_set_text_cursor(GtkWidget* toplevel, int32_t x, int32_t y) {
  set_int<HVX_KEY_TEXT_CURSOR_X>(toplevel, x);
  set_int<HVX_KEY_TEXT_CURSOR_Y>(toplevel, y);
}

int32_t hvx_gtk_pen_width(GtkWidget* toplevel) {
  int32_t width = get_int<HVX_KEY_PEN_WIDTH>(toplevel);
  return width < 1 ? 1 : width;
}

void hvx_gtk_set_pen_width(GtkWidget* toplevel, int32_t width) {
  set_int<HVX_KEY_PEN_WIDTH>(toplevel, width < 1 ? 1 : width);
}

const char* hvx_gtk_canvas_font(GtkWidget* toplevel) {
  auto* font = static_cast<const char*>(g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_CANVAS_FONT>()));
  return (font && *font) ? font : HVX_DEFAULT_CANVAS_FONT;
}
