// The window procedure of program windows: window messages become the
// program's handler messages.
#pragma once

#include <windows.h>

LRESULT CALLBACK hvx_w32_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
