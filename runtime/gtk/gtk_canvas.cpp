#include "gtk/gtk_canvas.h"

gboolean hvx_gtk_canvas_on_draw(GtkWidget*, cairo_t*, gpointer) { return FALSE; }
