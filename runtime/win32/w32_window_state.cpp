#include "win32/w32_window_state.h"

namespace {

hvx_w32_window_state g_states[HVX_MAX_WINDOWS];

constexpr COLORREF kDarkGreen = 0x007800;  // red 0, green 120, blue 0
constexpr int32_t kCopyPen = R2_COPYPEN;

}  // namespace

hvx_w32_window_state& hvx_w32_state(const hvx_window_record* record) {
  return g_states[hvx_window_index(record)];
}

void hvx_w32_state_reset(const hvx_window_record* record) {
  hvx_w32_window_state& state = hvx_w32_state(record);
  state = hvx_w32_window_state{};
  state.line_width = 1;
  state.raster_op = kCopyPen;
  state.text_colour = kDarkGreen;
}

hvx_window_record* hvx_w32_find_open_window(int32_t handle) {
  hvx_window_record* record = hvx_find_open_window(handle);
  return (record && record->platform) ? record : nullptr;
}

void hvx_w32_replace_font(const hvx_window_record* record, HFONT font) {
  hvx_w32_window_state& state = hvx_w32_state(record);
  if (state.font) DeleteObject(state.font);
  state.font = font;
}

void hvx_w32_release_gdi_objects(const hvx_window_record* record) {
  hvx_w32_window_state& state = hvx_w32_state(record);
  if (state.background_set && state.background) DeleteObject(state.background);
  state.background = nullptr;
  state.background_set = 0;
  hvx_w32_replace_font(record, nullptr);
}
