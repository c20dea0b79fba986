// The size of a window's drawing surface: its client rectangle.
#include <windows.h>

#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

bool hvx_backend_client_rect(hvx_window_record* record, hvx_client_rect* rect) {
  RECT client;
  if (!GetClientRect(hvx_w32_hwnd(record), &client)) return false;
  *rect = {client.left, client.top, client.right - client.left, client.bottom - client.top};
  return true;
}
