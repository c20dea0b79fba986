// A window's drawing context as programs ask for it: the back end's for an
// open window, else 0; the older interface's fixed answers.
#include <halvex/canvas.h>

#include "core/window/backend.h"

extern "C" {

intptr_t GetHDC(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  return record ? hvx_backend_device_context(record) : 0;
}

int32_t hvx_gethdc(int32_t) { return 0; }

void hvx_releasehdc(int32_t) {}

}  // extern "C"
