// Multi-line edits keep their lines with "\r\n" ends; the program sees "\n".
#pragma once

#include <windows.h>

#include <string>

// A native EDIT with the multi-line style.
bool hvx_w32_is_multiline_edit(HWND control);

// The window text as the control holds it.
std::string hvx_w32_window_text(HWND control);
