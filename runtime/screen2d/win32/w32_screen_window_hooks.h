// What the Win32 window layer asks of the Win32 2D screen. The screen
// engine plugs in here; until it exists no window is a screen window.
#pragma once

#include <windows.h>

#include <cstdint>

// Paints the attached screen's back buffer when `window` is the screen's
// window; false when the screen does not paint it.
bool hvx_w32_2d_try_blt_to_hdc(HWND window, HDC target);

// The window is being destroyed; the screen lets go of it if it is its own.
void hvx_w32_2d_notify_hwnd_destroyed(HWND window);

// The screen's answer to GETKEYSTATE(27): 0 or 1, or -1 when no screen is
// active and no forced Escape or close request is pending.
int32_t hvx_w32_2d_escape_query();
