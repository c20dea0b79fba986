/*
 * Holds the current message, menu and main window as globals. Assigning a new window's handle
 * takes two steps: a target variable is registered first, then the commit stores the handle there.
 */
#include "core/program_state.h"

extern "C" {

int32_t g_current_message = 0;
int32_t g_current_menu_id = 0;
int32_t g_hvx_handler_busy = 0;
int32_t* g_hvx_openwindow_assign_ptr = nullptr;
int32_t g_main_window_handle = 0;

int32_t hvx_get_message(void) { return g_current_message; }

int32_t hvx_get_menunum(void) { return g_current_menu_id; }

int32_t* hvx_set_openwindow_assign_ptr(int32_t* target) {
  g_hvx_openwindow_assign_ptr = target;
  return target;
}

int32_t* hvx_commit_openwindow_assign(int32_t handle) {
  int32_t* target = g_hvx_openwindow_assign_ptr;
  if (target) {
    *target = handle;
    // Each target serves one commit, so a later commit without its own target leaves this variable
    // alone.
    g_hvx_openwindow_assign_ptr = nullptr;
  }
  return target;
}

}  // extern "C"
