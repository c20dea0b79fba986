// Moving, resizing and hiding controls.
#include <windows.h>

#include "core/window/backend.h"

void hvx_backend_hide_control(const hvx_control_record* control) {
  ShowWindow(static_cast<HWND>(control->platform), SW_HIDE);
}

void hvx_backend_place_control(const hvx_control_record* control, int32_t x, int32_t y,
                               int32_t width, int32_t height) {
  auto* hwnd = static_cast<HWND>(control->platform);
  UINT keep = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | (width > 0 ? 0 : SWP_NOSIZE);
  SetWindowPos(hwnd, nullptr, x, y, width, height, keep);
}
