// What the Win32 window layer asks of the Win32 2D screen. The screen
// engine plugs in here; until it exists no window is a screen window.
#pragma once

#include <windows.h>

#include <cstdint>

#include <halvex/canvas.h>

// Paints the attached screen's back buffer when `window` is the screen's
// window; false when the screen does not paint it.
bool hvx_w32_2d_try_blt_to_hdc(HWND window, HDC target);

// The window is being destroyed; the screen lets go of it if it is its own.
void hvx_w32_2d_notify_hwnd_destroyed(HWND window);

// The screen's answer to GETKEYSTATE(27): 0 or 1, or -1 when no screen is
// active and no forced Escape or close request is pending.
int32_t hvx_w32_2d_escape_query();

// Text statements that name the screen's front or back buffer or window 0
// while a screen is active go to the screen's canvas; each returns whether
// the screen took the statement.
bool hvx_w32_2d_move(int32_t window, int32_t x, int32_t y);
bool hvx_w32_2d_frontpen(int32_t window, hvx_colour colour);
bool hvx_w32_2d_print(int32_t window, const char* text);
bool hvx_w32_2d_setfont(int32_t window, const char* face, int32_t size, int32_t weight,
                        int32_t flags);
