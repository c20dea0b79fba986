// The one window class of program windows and dialogs.
#pragma once

inline constexpr char HVX_W32_WINDOW_CLASS[] = "HalvexWindowClass";

// Registers the class on first use; a failure is retried by the next call.
bool hvx_w32_register_window_class();
