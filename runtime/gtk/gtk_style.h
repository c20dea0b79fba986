// Per-widget CSS for colours and fonts.
#pragma once

#include <gtk/gtk.h>

// Loads css into a new provider and makes it the widget's colour provider.
void hvx_gtk_widget_install_color_css(GtkWidget* widget, const char* css);
