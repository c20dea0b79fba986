// How a window's later drawing looks, kept in its drawing state.
#include "core/window/backend.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_window_state.h"

void hvx_backend_move_pen(hvx_window_record* record, int32_t x, int32_t y) {
  hvx_window_backend& state = hvx_w32_state(record);
  state.pen_x = x;
  state.pen_y = y;
}

void hvx_backend_text_colour(hvx_window_record* record, hvx_colour colour) {
  hvx_w32_state(record).text_colour = hvx_w32_colorref(colour);
}

void hvx_backend_line_width(hvx_window_record* record, int32_t width) {
  hvx_w32_state(record).line_width = width;
}
