// The pango layouts that window text is drawn with.
#pragma once

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

// A layout of the UTF-8 text in the window's canvas font, set up for cr;
// null when memory is short. The window keeps the layouts of the texts it
// drew last: laying text out costs far more than drawing it, and programs
// redraw the same texts on every frame.
PangoLayout* hvx_gtk_canvas_layout(cairo_t* cr, GtkWidget* toplevel, const char* utf8);
