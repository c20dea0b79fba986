// A program window's child controls as the window layer sees them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/window/window_table.h"

// True for a native status bar ("msctls_statusbar32", any case).
bool hvx_w32_is_status_bar(HWND control);

// Sends every status bar of the window a size message so it docks at the
// bottom again.
void hvx_w32_redock_status_bars(int32_t window);

// Invalidates (without erasing) every visible control of the window, so
// the controls paint over a freshly presented drawing.
void hvx_w32_invalidate_visible_controls(int32_t window);

// WM_NOTIFY from a child control: list selection and activation reach the
// window's handler, today rows are drawn, tab switches show their page.
LRESULT hvx_w32_control_notify(const hvx_window_record* window, NMHDR* header);
