#include <halvex/window.h>

#include "win32/window/w32_window_state.h"

extern "C" {

int32_t hvx_showwindow(int32_t, int32_t, int32_t) { return 0; }

void hvx_rastermode(int32_t handle, int32_t mode) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (record) hvx_w32_state(record).raster_op = mode;
}

void* hvx_gtk_wine_fixup_window(void* window) { return window; }

void hvx_gtk_win_fixup_window(void*) {}

}  // extern "C"
