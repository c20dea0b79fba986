// What the 3D core asks of its platform layer (Xlib and GLX on Linux, Win32
// and WGL on Windows). Each platform folder defines every function here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "3d/engine/tables.h"

// A native top-level window of the given client size with a double-buffered
// OpenGL context, attached to the screen entry: 0, or -1 with nothing kept.
int32_t hvx3d_platform_create_window(hvx3d_screen* screen, int32_t x, int32_t y, int32_t width,
                                     int32_t height, const char* title);
// Makes the window's context current; nothing when the record is incomplete.
void hvx3d_platform_make_current(hvx3d_screen* screen);
// Presents the back buffer.
void hvx3d_platform_swap(hvx3d_screen* screen);
void hvx3d_platform_center_window(hvx3d_screen* screen);
// Processes pending events of the screen's window.
void hvx3d_platform_pump_events(hvx3d_screen* screen);
// Processes pending events of every live screen.
void hvx3d_platform_pump_all();
// 1 once the platform layer has been started, else 0.
int32_t hvx3d_platform_is_active();
// The 3D layer's answer to a key-state query: 1, 0, or -1 to pass.
int32_t hvx_3d_try_getkeystate(int32_t vk);

// The monotonic clock in milliseconds (0 when it cannot be read), and a
// sleep.
uint32_t hvx3d_platform_ticks_ms();
void hvx3d_platform_sleep_ms(uint32_t ms);
