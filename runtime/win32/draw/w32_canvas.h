// The back buffer every window draws into, and how it reaches the screen.
#pragma once

#include <windows.h>

#include "core/window/window_table.h"

// Makes sure the buffer exists at the current client size, filled with the
// background when it is new; false when there is none (empty client area,
// failed allocation).
bool hvx_w32_canvas_ensure(const hvx_window_record* record);

// Fills the whole buffer with the window's background.
void hvx_w32_canvas_clear(const hvx_window_record* record);

// Copies the buffer to the window and lets the controls repaint over it.
// The window already shows the rest of the buffer (paint messages copy it
// too), so only `changed` needs copying: a statement's cost follows what it
// drew, not the window's size.
void hvx_w32_canvas_present(const hvx_window_record* record);
void hvx_w32_canvas_present_area(const hvx_window_record* record, RECT changed);

// Drops the buffer; the next drawing starts from a fresh one.
void hvx_w32_canvas_release(const hvx_window_record* record);
// After a size message: a back buffer of another size than the client area
// is let go (a resize clears the drawing); one of the same size is kept, so
// that a size message that changed nothing loses nothing.
void hvx_w32_canvas_fit(const hvx_window_record* record);

// Paints the client area on `target` for paint and erase messages: the 2D
// screen, else the buffer, else the background.
void hvx_w32_canvas_paint(const hvx_window_record* record, HDC target);
