#include "gtk/gtk_style.h"

void hvx_gtk_widget_install_color_css(GtkWidget*, const char*) {}
