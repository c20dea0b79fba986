// Stock GTK dialogs run on top of a program window.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

// The open window's GTK window; null when the handle names none.
GtkWindow* hvx_gtk_dialog_owner(int32_t window);

// Runs the dialog modally over its owner (none when null); its response.
gint hvx_gtk_run_modal(GtkWidget* dialog, GtkWindow* owner);

// Destroys the dialog and processes the events its going away leaves.
void hvx_gtk_finish_dialog(GtkWidget* dialog);
