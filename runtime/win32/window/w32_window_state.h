// The drawing state and back buffer of each Win32 window, held by its
// portable record, and how to reach a window's native handle.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/window/window_table.h"

struct hvx_window_backend {
  HBRUSH background;       // null: the system window colour
  int32_t background_set;  // 1 when `background` was created by us
  int32_t line_width;
  int32_t raster_op;  // R2_* mode; 0 counts as copy pen
  HFONT font;
  int32_t pen_x;
  int32_t pen_y;
  COLORREF text_colour;
  HDC buffer_dc;
  HBITMAP buffer_bitmap;
  HGDIOBJ buffer_old_bitmap;
  int32_t buffer_width;
  int32_t buffer_height;
  int32_t running_timer_id;  // 0 when no timer runs
};

// A new window's state with the defaults; null when memory ran out.
hvx_window_backend* hvx_w32_new_window_state();

// The state of a registered window.
inline hvx_window_backend& hvx_w32_state(const hvx_window_record* record) {
  return *record->backend;
}

inline HWND hvx_w32_hwnd(const hvx_window_record* record) {
  return static_cast<HWND>(record->platform);
}

// Replaces the window's font, deleting the one it had.
void hvx_w32_replace_font(const hvx_window_record* record, HFONT font);

// Deletes the background brush and the font when the window goes away.
void hvx_w32_release_gdi_objects(const hvx_window_record* record);
