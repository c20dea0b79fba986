// The screen's own window: its class and window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

// The class name, registered on first use.
const char* hvx_2d_register_screen_class();
// The user (or the system) destroyed the screen's own window.
void hvx_2d_on_own_window_destroyed(HWND window);
// Copies the back buffer to a context of a window of client size w x h,
// stretched when the sizes differ.
void hvx_2d_blit_back_buffer(HDC target, int32_t width, int32_t height);
