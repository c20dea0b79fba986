// A window's native menu while it is built and used.
#pragma once

#include <windows.h>

#include "core/window/menu_model.h"
#include "core/window/window_table.h"

// Made zeroed on the window's first BEGINMENU and kept for the run.
struct hvx_w32_menu_state {
  HMENU bar;
  HMENU current;  // the popup that items are appended to
};

// The window's menu state; made when `create` and it has none. Null when
// there is none (or it cannot be made).
hvx_w32_menu_state* hvx_w32_menu_state_of(hvx_window_record* record, bool create);

// The menu block's target window and its state, when both exist.
hvx_w32_menu_state* hvx_w32_target_menu_state();
