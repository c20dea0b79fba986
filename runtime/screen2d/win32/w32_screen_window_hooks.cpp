#include "screen2d/win32/w32_screen_window_hooks.h"

bool hvx_w32_2d_try_blt_to_hdc(HWND, HDC) { return false; }

void hvx_w32_2d_notify_hwnd_destroyed(HWND) {}

int32_t hvx_w32_2d_escape_query() { return -1; }
