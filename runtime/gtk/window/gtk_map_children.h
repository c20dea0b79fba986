// Showing a window with everything in it that is meant to be seen.
#pragma once

#include <gtk/gtk.h>

// Makes the window's box and the box's children with their descendants
// visible; widgets the program hid stay hidden, menu bars show their items
// but no submenus. The window itself is left as it is.
void hvx_gtk_show_children(GtkWidget* toplevel);

// The children as above, then the window.
void hvx_gtk_map_with_children(GtkWidget* toplevel);
