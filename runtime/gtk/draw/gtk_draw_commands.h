// Draw-command records: one per drawing statement, rasterised into the
// canvas at once (or kept for replay when there is no canvas).
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

enum hvx_draw_kind : int32_t {
  HVX_DRAW_LINE = 0,
  HVX_DRAW_CIRCLE = 1,
  HVX_DRAW_RECT = 2,
  HVX_DRAW_TEXT = 3,
};

// A rectangle's fill or outline that is not drawn (the program's -1).
inline constexpr uint32_t HVX_NO_COLOUR = 0xFFFFFFFFu;

struct hvx_draw_command {
  int32_t kind;
  int32_t x1, y1, x2, y2;   // line; text at (x1, y1)
  int32_t cx, cy, radius;   // circle
  uint32_t fill;            // circle, rectangle
  uint32_t outline;         // circle, rectangle
  int32_t x, y, width, height;  // rectangle
  uint32_t line_color;
  char* text;  // owned
  uint32_t text_color;
};

// A zeroed record of this kind; null when memory is short.
hvx_draw_command* hvx_draw_command_new(int32_t kind);
void hvx_draw_command_free(hvx_draw_command* command);

// Draws one record with the window's pen width and font.
void hvx_gtk_rasterise(cairo_t* cr, GtkWidget* toplevel, const hvx_draw_command& command);

// Replays kept records in order; runs of lines of one colour form one path.
void hvx_gtk_replay_draw_commands(cairo_t* cr, GtkWidget* toplevel, GPtrArray* commands);

// Draws the record on the window's canvas and queues a repaint; takes the
// record.
void hvx_gtk_add_draw_command(GtkWidget* toplevel, hvx_draw_command* command);
