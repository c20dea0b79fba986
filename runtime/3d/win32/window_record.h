// The platform window record of a 3D screen on Windows, and the process-wide
// Win32 state of the 3D layer.
#pragma once

#include <windows.h>

#include <cstdint>

struct hvx3d_window {
  HWND window;
  HDC device_context;
  HGLRC context;
  int32_t width;
  int32_t height;
};

// Set once the class "HVX3DWindow" is registered.
extern bool g_class_registered;
// The record of the 3D window created last.
extern hvx3d_window* g_last_window;

// Registers the window class once; false when it cannot be registered.
bool hvx3d_register_window_class();
const char* hvx3d_window_class_name();
