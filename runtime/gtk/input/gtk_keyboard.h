// Key events of the whole process and of the windows' drawing areas.
#pragma once

#include <gtk/gtk.h>

// Installs the process-wide key filter, once. It is the process's GDK event
// handler, in front of gtk_main_do_event: nothing else may replace it.
void hvx_gtk_install_key_filter();

// Connects the key-press and key-release handlers of a window's drawing area.
void hvx_gtk_connect_draw_area_keys(GtkWidget* area);
