#include <windows.h>

#include <halvex/canvas.h>

#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

intptr_t hvx_backend_device_context(hvx_window_record* record) {
  return reinterpret_cast<intptr_t>(GetDC(hvx_w32_hwnd(record)));
}

extern "C" {

void ReleaseHDC(int32_t window, intptr_t hdc) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (record && hdc) ReleaseDC(hvx_w32_hwnd(record), reinterpret_cast<HDC>(hdc));
}

}  // extern "C"
