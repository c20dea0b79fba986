// Menu-activation bookkeeping that closing a window consults.
#pragma once

#include <cstdint>

extern "C" {
extern int32_t g_last_menu_activation_time;  // monotonic ms of the last pick, 0 = never
extern int32_t g_last_menu_id;
extern int32_t g_hvx_inside_menu_handler;    // 1 while a menu handler runs
}
