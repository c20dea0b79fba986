// Showing or hiding a window or one of its controls, and the raster mode of
// its later drawing: the open window they belong to, before the back end.
#include <halvex/window.h>

#include "core/window/backend.h"

extern "C" {

int32_t hvx_showwindow(int32_t handle, int32_t show, int32_t control_id) {
  hvx_window_record* record = hvx_find_live_window(handle);
  return record ? hvx_backend_show(record, show, control_id) : 0;
}

void hvx_rastermode(int32_t handle, int32_t mode) {
  if (hvx_window_record* record = hvx_find_live_window(handle)) hvx_backend_raster_mode(record, mode);
}

// Nothing to fix up on either back end; kept for programs that call it.
void hvx_gtk_win_fixup_window(void*) {}

}  // extern "C"
