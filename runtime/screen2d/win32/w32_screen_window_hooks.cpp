/*
 * Answers as if no 2D screen existed: the bool calls return false, so nothing is taken, and the
 * Escape query returns -1.
 */
#include "screen2d/win32/w32_screen_window_hooks.h"

bool hvx_w32_2d_try_blt_to_hdc(HWND, HDC) { return false; }

void hvx_w32_2d_notify_hwnd_destroyed(HWND) {}

int32_t hvx_w32_2d_escape_query() { return -1; }

bool hvx_w32_2d_move(int32_t, int32_t, int32_t) { return false; }

bool hvx_w32_2d_frontpen(int32_t, hvx_colour) { return false; }

bool hvx_w32_2d_print(int32_t, const char*) { return false; }

bool hvx_w32_2d_setfont(int32_t, const char*, int32_t, int32_t, int32_t) { return false; }
