// A window's menu while it is built and used, and the menu-activation
// bookkeeping that closing a window consults.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include "core/window/menu_model.h"
#include "core/window/window_table.h"

extern "C" {
extern int32_t g_last_menu_activation_time;  // monotonic ms of the last pick, 0 = never
extern int32_t g_last_menu_id;
extern int32_t g_hvx_inside_menu_handler;    // 1 while a menu handler runs
}

// Object data of every menu item: its identifier and the window it was built for.
inline constexpr char HVX_KEY_MENU_ID[] = "menu-id";
inline constexpr char HVX_KEY_WINDOW_HANDLE[] = "window-handle";

// Made zeroed on the window's first BEGINMENU and kept for the run.
struct hvx_gtk_menu_state {
  GtkWidget* bar;
  GtkWidget* current;  // the drop-down that items are appended to
  GtkWidget* stack[HVX_MENU_MAX_DEPTH];
  int32_t depth;
  int32_t check_depth;  // above 0, new items are check items
};

// The window's menu state; made when `create` and it has none. Null when
// there is none (or it cannot be made).
hvx_gtk_menu_state* hvx_gtk_menu_state_of(hvx_window_record* record, bool create);

// The window menu statements build for: the target, else the main window.
hvx_window_record* hvx_gtk_menu_window();

// A Win32 menu text as a GTK mnemonic label, valid UTF-8, at most 511 bytes.
void hvx_gtk_menu_label(const char* text, char* out);

// Monotonic milliseconds, as the activation time is kept.
uint32_t hvx_gtk_monotonic_ms();
