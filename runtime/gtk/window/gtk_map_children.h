// Showing a window with everything in it that is meant to be seen.
#pragma once

#include <gtk/gtk.h>

// Shows the window, its box and the box's children with their descendants;
// widgets the program hid stay hidden, menu bars show their items but no
// submenus.
void hvx_gtk_map_with_children(GtkWidget* toplevel);
