// The persistent canvas of a window's drawing area.
#pragma once

#include <gtk/gtk.h>

// The drawing area's "draw" handler: copies the canvas to the screen.
gboolean hvx_gtk_canvas_on_draw(GtkWidget* area, cairo_t* cr, gpointer toplevel);
