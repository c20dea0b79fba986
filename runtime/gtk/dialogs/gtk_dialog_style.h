// The compact style of dialogs laid out at template coordinates.
#pragma once

#include <gtk/gtk.h>

// Adds the shared fixed-dialog style and its class to the dialog window.
void hvx_gtk_apply_dialog_style(GtkWidget* dialog);
