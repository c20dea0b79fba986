// Who a message box belongs to, and whether it may be shown at all.
#pragma once

#include <cstdint>

#include "core/window/window_table.h"

// The owner of a message box: the open window, or for handle 0 the main one.
hvx_window_record* hvx_messagebox_window(int32_t handle);
// 1 when no message is being delivered: start-up code, not a handler.
int32_t hvx_messagebox_startup_nonmodal();
