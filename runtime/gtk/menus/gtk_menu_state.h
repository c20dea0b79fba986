// The menu-activation bookkeeping that closing a window consults, and what
// the GTK menus share: item data keys and labels.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include "core/window/menus/menu_model.h"
#include "core/window/window_table.h"

extern "C" {
extern int32_t g_last_menu_activation_time;  // monotonic ms of the last pick, 0 = never
extern int32_t g_last_menu_id;
extern int32_t g_hvx_inside_menu_handler;    // 1 while a menu handler runs
}

// Object data of every menu item: its identifier and the window it was built for.
inline constexpr char HVX_KEY_MENU_ID[] = "menu-id";
inline constexpr char HVX_KEY_WINDOW_HANDLE[] = "window-handle";

// The window's menu bar widget, or null.
GtkWidget* hvx_gtk_menu_bar(const hvx_window_record* record);

// A Win32 menu text as a GTK mnemonic label, valid UTF-8, at most 511 bytes.
void hvx_gtk_menu_label(const char* text, char* out);

// Monotonic milliseconds, as the activation time is kept.
uint32_t hvx_gtk_monotonic_ms();
