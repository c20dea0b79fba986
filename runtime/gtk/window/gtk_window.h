// The widget structure of a program window and how to reach it.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

// Object data keys on every top-level window.
inline constexpr char HVX_KEY_VBOX[] = "vbox";
inline constexpr char HVX_KEY_CONTENT_AREA[] = "content-area";  // GtkFixed
inline constexpr char HVX_KEY_DRAW_AREA[] = "draw-area";        // GtkDrawingArea

struct hvx_window_record;

// The top-level GTK window of the open window with this handle, or null.
GtkWidget* hvx_gtk_toplevel(int32_t handle);
// The same for a window's record (null when its toolkit window is none).
GtkWidget* hvx_gtk_record_toplevel(const hvx_window_record* record);

// Parts of a top-level window's structure; null when it has none.
GtkWidget* hvx_gtk_vbox(GtkWidget* toplevel);
GtkWidget* hvx_gtk_content_area(GtkWidget* toplevel);
GtkWidget* hvx_gtk_draw_area(GtkWidget* toplevel);
