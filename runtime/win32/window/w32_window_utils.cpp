// Showing and hiding, which this back end leaves to the system, and the
// raster mode of later drawing.
#include <halvex/window.h>

#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

int32_t hvx_backend_show(hvx_window_record*, int32_t, int32_t) { return 0; }

void hvx_backend_raster_mode(hvx_window_record* record, int32_t mode) {
  hvx_w32_state(record).raster_op = mode;
}

extern "C" void* hvx_gtk_wine_fixup_window(void* window) { return window; }
