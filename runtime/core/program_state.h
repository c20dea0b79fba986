// Process-wide state of the program model, shared by both back ends.
#pragma once

#include <halvex/program.h>

extern "C" {
extern int32_t g_current_message;
extern int32_t g_current_menu_id;
extern int32_t g_hvx_handler_busy;
extern int32_t* g_hvx_openwindow_assign_ptr;
extern int32_t g_main_window_handle;
}
