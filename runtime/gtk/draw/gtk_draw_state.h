// Per-window drawing state, kept as object data on the top-level window.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

inline constexpr char HVX_KEY_WINDOW_BG[] = "window-bg-color";
inline constexpr char HVX_KEY_TEXT_COLOUR[] = "text-color";
inline constexpr char HVX_KEY_TEXT_CURSOR_X[] = "text-cursor-x";
inline constexpr char HVX_KEY_TEXT_CURSOR_Y[] = "text-cursor-y";
inline constexpr char HVX_KEY_PEN_WIDTH[] = "canvas-pen-width";
inline constexpr char HVX_KEY_CANVAS_FONT[] = "canvas-font";  // owned string

inline constexpr uint32_t HVX_DEFAULT_TEXT_COLOUR = 0x007800;
inline constexpr char HVX_DEFAULT_CANVAS_FONT[] = "Sans 14";

// The background colour value; 0 when unset (0 itself also counts as unset).
uint32_t hvx_gtk_background(GtkWidget* toplevel);
void hvx_gtk_set_background(GtkWidget* toplevel, uint32_t colour);

uint32_t hvx_gtk_text_colour(GtkWidget* toplevel);
void hvx_gtk_set_text_colour(GtkWidget* toplevel, uint32_t colour);

void hvx_gtk_text_cursor(GtkWidget* toplevel, int32_t* x, int32_t* y);
void hvx_gtk_set_text_cursor(GtkWidget* toplevel, int32_t x, int32_t y);

// At least 1.
int32_t hvx_gtk_pen_width(GtkWidget* toplevel);
void hvx_gtk_set_pen_width(GtkWidget* toplevel, int32_t width);

// The pango description of window text: "canvas-font" or the default.
const char* hvx_gtk_canvas_font(GtkWidget* toplevel);
