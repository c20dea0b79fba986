#include <windows.h>

#include <halvex/canvas.h>

#include "win32/window/w32_window_state.h"

extern "C" {

intptr_t GetHDC(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  return record ? reinterpret_cast<intptr_t>(GetDC(hvx_w32_hwnd(record))) : 0;
}

void ReleaseHDC(int32_t window, intptr_t hdc) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (record && hdc) ReleaseDC(hvx_w32_hwnd(record), reinterpret_cast<HDC>(hdc));
}

int32_t hvx_gethdc(int32_t) { return 0; }

void hvx_releasehdc(int32_t) {}

}  // extern "C"
