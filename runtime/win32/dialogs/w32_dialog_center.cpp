#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

void hvx_backend_centre_window(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record) return;
  HWND hwnd = hvx_w32_hwnd(record);
  RECT frame;
  if (!GetWindowRect(hwnd, &frame)) return;
  int x = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
  SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
