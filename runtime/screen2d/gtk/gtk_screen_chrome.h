// How the screen's window and drawing area look: black everywhere the frame
// does not paint, opaque, no alpha visual.
#pragma once

#include <gtk/gtk.h>

void hvx_2d_apply_chrome(GtkWidget* window, GtkWidget* area);
// Once shown: black X window backgrounds, so no grey shows before a frame.
void hvx_2d_black_x_backgrounds(GtkWidget* window, GtkWidget* area);
void hvx_2d_remove_chrome_handlers(GtkWidget* area);
