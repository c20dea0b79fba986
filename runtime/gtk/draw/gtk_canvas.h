// The persistent canvas of a window's drawing area: an off-screen raster
// that every drawing statement paints into and every repaint copies out.
#pragma once

#include <gtk/gtk.h>

struct hvx_draw_command;

inline constexpr char HVX_KEY_CANVAS_SURFACE[] = "canvas-surface";
inline constexpr char HVX_KEY_CANVAS_W[] = "canvas-w";
inline constexpr char HVX_KEY_CANVAS_H[] = "canvas-h";
inline constexpr char HVX_KEY_DRAW_COMMANDS[] = "draw-commands";
inline constexpr char HVX_KEY_2D_ATTACHED[] = "hvx-2d-attached";

// The canvas at the size of the window's drawing area (null when it has
// none), made or re-made keeping its content as needed; null when no surface
// can be made.
cairo_surface_t* hvx_gtk_canvas_ensure(GtkWidget* toplevel, GtkWidget* area);

// The canvas as it is now, without making one; null when there is none.
cairo_surface_t* hvx_gtk_canvas_current(GtkWidget* toplevel);

// Keeps a command for replay on every repaint while no canvas can be made;
// takes the record (freed here when it cannot be kept).
void hvx_gtk_canvas_defer(GtkWidget* toplevel, hvx_draw_command* command);

// Shows the drawing area if it is still hidden, focuses it, queues a repaint.
// Null does nothing.
void hvx_gtk_canvas_reveal(GtkWidget* area);

// Queues a repaint of the drawing area, if the window has one.
void hvx_gtk_canvas_queue_repaint(GtkWidget* toplevel);

// The drawing area's "draw" handler: copies the canvas to the screen.
gboolean hvx_gtk_canvas_on_draw(GtkWidget* area, cairo_t* cr, gpointer toplevel);
