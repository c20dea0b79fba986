// What the Win32 control, dialog and common-dialog files share.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/window/control_table.h"
#include "core/window/window_table.h"
#include "win32/window/w32_window_state.h"

// What a Win32 control keeps beside its native window. The objects are
// deleted when replaced and when the control's window goes.
struct hvx_control_backend {
  HBITMAP bitmap;  // last loaded into the control
  HFONT font;      // the control's own font, or null
  HBRUSH brush;    // its background when coloured, or null
  COLORREF foreground;
  COLORREF background;
  bool coloured;
  bool transparent;  // coloured text on the window's own background
};

// The control's state, made at its first need; null when memory ran out.
hvx_control_backend* hvx_w32_control_state(hvx_control_record* control);

// Deletes what the controls of a window that goes kept.
void hvx_w32_release_control_objects(int32_t window);

// WM_CTLCOLOR*: the colours of a coloured control set on dc and its brush;
// null for a control that keeps the system's.
HBRUSH hvx_w32_control_colours(const hvx_window_record* window, HDC dc, HWND control);

// A push button given colours paints itself in them from then on; other
// controls are left as they are.
void hvx_w32_colour_push_button(HWND control);

// Whether the window's class name equals `name`, ignoring case.
bool hvx_w32_has_class(HWND hwnd, const char* name);

// The font new controls of the window get: its own, else the stock GUI font.
HFONT hvx_w32_control_font(const hvx_window_record* window);

// Common controls are initialised once per flavour; a missing comctl32 or
// entry point leaves them uninitialised and creation goes on.
void hvx_w32_init_bar_controls();
void hvx_w32_init_all_controls();


// Scroll bars: the range of a new bar, and the user's move of one (from
// WM_HSCROLL), which the window's handler hears.
void hvx_w32_scroll_bar_made(HWND bar);
void hvx_w32_scroll_bar_moved(const hvx_window_record* window, HWND bar, int request);
