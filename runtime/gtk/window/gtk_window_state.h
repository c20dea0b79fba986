// What the GTK back end keeps for each window beside its widget tree.
#pragma once

#include <glib.h>

#include "core/window/window_table.h"

struct hvx_window_backend {
  guint timer_source;        // toolkit source id of the running timer, 0 if none
};

// A new window's state; null when memory ran out.
hvx_window_backend* hvx_gtk_new_window_state();
