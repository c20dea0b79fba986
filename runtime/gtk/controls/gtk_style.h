// Per-widget CSS for colours and fonts.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>

// Every provider of a control goes in at application priority.
inline constexpr guint HVX_STYLE_PRIORITY = 600;

// Loads css into a new provider and makes it the widget's colour provider.
void hvx_gtk_widget_install_color_css(GtkWidget* widget, const char* css);

// Loads css into a new provider that replaces the one the widget keeps under
// key (released with the widget). False, and nothing changed, when the text
// does not load.
bool hvx_gtk_widget_replace_css(GtkWidget* widget, const char* key, const char* css);

// Copies face into out (capacity size, always terminated) with '"' and '\'
// escaped, so that it can stand inside a CSS string. False when it was cut.
bool hvx_gtk_css_escape(const char* face, char* out, std::size_t size);
