// Per-control colours: kept with the control and answered to WM_CTLCOLOR*
// by the window procedure; list views take them as their own colours, and
// push buttons paint themselves in theirs.
#include <halvex/controls.h>

#include <windows.h>

#include <commctrl.h>

#include "core/window/backend.h"
#include "win32/controls/w32_controls.h"

namespace {

COLORREF native(uint32_t colour) {
  return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

bool no_background(uint32_t colour) {
  return colour == HVX_NO_BACKGROUND || (colour & 0x80000000u) != 0;
}

void colour_list(HWND list, const hvx_control_backend& state) {
  SendMessageA(list, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(state.foreground));
  COLORREF back = state.transparent ? CLR_NONE : state.background;
  SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(back));
  if (!state.transparent) SendMessageA(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(back));
}

HBRUSH window_brush(const hvx_window_record* window) {
  HBRUSH own = hvx_w32_state(window).background;
  return own ? own : GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace

void hvx_backend_control_colour(hvx_control_record* control, uint32_t foreground,
                                uint32_t background) {
  hvx_control_backend* state = hvx_w32_control_state(control);
  if (!state) return;
  auto* hwnd = static_cast<HWND>(control->platform);
  bool transparent = no_background(background);
  // Programs set colours again on every repaint; the same ones change nothing.
  if (state->coloured && state->foreground == native(foreground) &&
      state->transparent == transparent && (transparent || state->background == native(background)))
    return;
  HBRUSH brush = transparent ? nullptr : CreateSolidBrush(native(background));
  if (state->brush) DeleteObject(state->brush);
  state->brush = brush;
  state->foreground = native(foreground);
  state->background = native(background);
  state->coloured = true;
  state->transparent = brush == nullptr;
  if (hvx_w32_has_class(hwnd, WC_LISTVIEWA)) colour_list(hwnd, *state);
  hvx_w32_colour_push_button(hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
}

HBRUSH hvx_w32_control_colours(const hvx_window_record* window, HDC dc, HWND control) {
  hvx_control_record* record = hvx_find_control_by_platform(control);
  const hvx_control_backend* state = record ? record->backend : nullptr;
  if (!state || !state->coloured) return nullptr;
  SetTextColor(dc, state->foreground);
  if (!state->transparent) {
    SetBkColor(dc, state->background);
    return state->brush;
  }
  SetBkMode(dc, TRANSPARENT);
  return window_brush(window);
}
