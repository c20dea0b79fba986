#include "core/window/backend.h"
#include "win32/draw/w32_canvas.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_window_state.h"

namespace {

void replace_background(hvx_window_backend& state, hvx_colour colour) {
  if (state.background_set && state.background) DeleteObject(state.background);
  state.background = CreateSolidBrush(hvx_w32_colorref(colour));
  state.background_set = state.background ? 1 : 0;
}

}  // namespace

void hvx_backend_window_colour(const hvx_window_record* record, hvx_colour colour) {
  replace_background(hvx_w32_state(record), colour);
  if (!hvx_w32_canvas_ensure(record)) return;
  hvx_w32_canvas_clear(record);
  hvx_w32_canvas_present(record);
}
