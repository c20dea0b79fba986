#include "win32/window/w32_window_state.h"

#include <new>

namespace {

constexpr COLORREF kDarkGreen = 0x007800;  // red 0, green 120, blue 0
constexpr int32_t kCopyPen = R2_COPYPEN;

}  // namespace

hvx_window_backend* hvx_w32_new_window_state() {
  auto* state = new (std::nothrow) hvx_window_backend{};
  if (!state) return nullptr;
  state->line_width = 1;
  state->raster_op = kCopyPen;
  state->text_colour = kDarkGreen;
  return state;
}

void hvx_w32_replace_font(const hvx_window_record* record, HFONT font) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (state.font) DeleteObject(state.font);
  state.font = font;
}

void hvx_w32_release_gdi_objects(const hvx_window_record* record) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (state.background_set && state.background) DeleteObject(state.background);
  state.background = nullptr;
  state.background_set = 0;
  hvx_w32_replace_font(record, nullptr);
}
