// The "Loading" window shown while a main window's create call runs.
#pragma once

#include <gtk/gtk.h>

// Shows it over the new main window when the environment asks for one and
// none is shown or suppressed.
void hvx_gtk_loading_window_open(GtkWidget* parent);

bool hvx_gtk_loading_window_exists();

// Destroys it, then processes pending events unless a handler is running.
void hvx_gtk_loading_window_dismiss();

// Lets it paint during long work: pending events are processed, or only its
// display is flushed while a handler is running.
void hvx_gtk_loading_window_keep_alive();
