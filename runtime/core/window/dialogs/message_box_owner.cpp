#include "core/window/dialogs/message_box_owner.h"

#include "core/program_state.h"

hvx_window_record* hvx_messagebox_window(int32_t handle) {
  if (hvx_window_record* record = hvx_find_open_window(handle)) return record;
  if (handle == 0 && g_main_window_handle != 0) return hvx_find_open_window(g_main_window_handle);
  return nullptr;
}

int32_t hvx_messagebox_startup_nonmodal() { return g_current_message == 0 ? 1 : 0; }
