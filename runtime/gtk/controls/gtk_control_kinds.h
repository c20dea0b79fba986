// Building the widget of each kind of control.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

// The widget hvx_control makes for a type code, with its notification
// handlers connected (user data = id). text is UTF-8.
GtkWidget* hvx_gtk_build_control(int32_t type, const char* text, int32_t style, int32_t id);

// The widget CreateControl makes: unplaced; its entry has no change handler.
GtkWidget* hvx_gtk_build_detached_control(int32_t type, const char* text, int32_t style,
                                          int32_t id);

// A status bar: a box holding one label.
GtkWidget* hvx_gtk_build_status_bar(const char* text);

// Text view and scrolled window of a multi-line edit.
void hvx_gtk_configure_multiline_edit(GtkWidget* scrolled, GtkWidget* view);
