#include <halvex/canvas.h>

#include "core/window/layer_hooks.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_window_state.h"

namespace {

template <typename Change>
void change_state(int32_t window, Change change) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (record) change(hvx_w32_state(record));
}

}  // namespace

extern "C" {

void MOVE(int32_t window, int32_t x, int32_t y) {
  if (auto to_screen = hvx_hooks().screen.move; to_screen && to_screen(window, x, y)) return;
  change_state(window, [&](hvx_window_backend& state) {
    state.pen_x = x;
    state.pen_y = y;
  });
}

void FRONTPEN(int32_t window, hvx_colour colour) {
  if (auto to_screen = hvx_hooks().screen.frontpen; to_screen && to_screen(window, colour)) return;
  change_state(window,
               [&](hvx_window_backend& state) { state.text_colour = hvx_w32_colorref(colour); });
}

void SETLINESTYLE(int32_t window, int32_t, int32_t width) {
  change_state(window, [&](hvx_window_backend& state) { state.line_width = width > 0 ? width : 1; });
}

void DRAWMODE(int32_t, int32_t) {}

}  // extern "C"
