// Close requests and destruction of program windows.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include "core/window/window_table.h"

// How many close-request deliveries are in progress.
extern "C" int32_t g_hvx_delete_event_depth;

// Connects "delete-event" and "destroy" of a registered window.
void hvx_gtk_connect_close_signals(GtkWidget* toplevel, hvx_window_record* record);
