// Keeping a window's content area at its template size, menu bar included.
#pragma once

#include <gtk/gtk.h>

// Sizes the window so that its fixed content area gets its template size
// (dialog template data, else its size request) below the menu bar, and
// makes that the window's minimum size.
void hvx_gtk_apply_client_size(GtkWidget* toplevel);
