// Real input for Win32 tests: SendInput puts mouse events into the system
// input queue, so they reach windows exactly as a user's would (hit testing,
// capture, button notifications).
#pragma once

#include <windows.h>

namespace hvxtest::win32 {

// Moves the pointer to client coordinates of `window`.
void move_pointer(HWND window, int x, int y);

// Moves the pointer to client coordinates of `window` and clicks button 1.
void click(HWND window, int x, int y);

// Clicks the middle of a child window (a control).
void click_centre(HWND control);

}  // namespace hvxtest::win32
