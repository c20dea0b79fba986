// Keyboard focus in dialogs: the first text field, and Tab in reading order.
#pragma once

#include <gtk/gtk.h>

// Focuses the first visible, focusable and sensitive entry or text view
// below `root`; false when there is none.
bool hvx_gtk_focus_first_field(GtkWidget* root);

// Connects the dialog's Tab and Shift+Tab handling, once per dialog.
void hvx_gtk_connect_dialog_tab(GtkWidget* dialog);
