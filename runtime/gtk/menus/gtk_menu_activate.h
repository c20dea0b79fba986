// A pick of a menu item: message 32771 to the window's handler.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

// Connects the item's "activate" to the pick of `id`; false when it failed.
bool hvx_gtk_connect_menu_activation(GtkWidget* item, int32_t id);

// Checks or unchecks a check item as the program does: no pick is delivered.
void hvx_gtk_set_menu_check(GtkCheckMenuItem* item, bool check);
