#include <halvex/canvas.h>

#include "screen2d/win32/w32_screen_window_hooks.h"
#include "win32/w32_colour.h"
#include "win32/w32_window_state.h"

namespace {

template <typename Change>
void change_state(int32_t window, Change change) {
  hvx_window_record* record = hvx_w32_find_open_window(window);
  if (record) change(hvx_w32_state(record));
}

}  // namespace

extern "C" {

void MOVE(int32_t window, int32_t x, int32_t y) {
  if (hvx_w32_2d_move(window, x, y)) return;
  change_state(window, [&](hvx_w32_window_state& state) {
    state.pen_x = x;
    state.pen_y = y;
  });
}

void FRONTPEN(int32_t window, hvx_colour colour) {
  if (hvx_w32_2d_frontpen(window, colour)) return;
  change_state(window,
               [&](hvx_w32_window_state& state) { state.text_colour = hvx_w32_colorref(colour); });
}

void SETLINESTYLE(int32_t window, int32_t, int32_t width) {
  change_state(window, [&](hvx_w32_window_state& state) { state.line_width = width > 0 ? width : 1; });
}

void DRAWMODE(int32_t, int32_t) {}

}  // extern "C"
