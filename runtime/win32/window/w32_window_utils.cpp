// Showing and hiding a window or one of its controls, and the raster mode of
// later drawing.
#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/window/control_table.h"
#include "win32/window/w32_window_state.h"

int32_t hvx_backend_show(hvx_window_record* record, int32_t show, int32_t control_id) {
  const hvx_control_record* control = control_id ? hvx_find_control(record->handle, control_id) : nullptr;
  HWND target = control_id ? (control ? static_cast<HWND>(control->platform) : nullptr)
                           : hvx_w32_hwnd(record);
  if (!target) return 0;
  ShowWindow(target, show ? SW_SHOW : SW_HIDE);
  return show ? 1 : 0;
}

void hvx_backend_raster_mode(hvx_window_record* record, int32_t mode) {
  hvx_w32_state(record).raster_op = mode;
}

extern "C" void* hvx_gtk_wine_fixup_window(void* window) { return window; }
