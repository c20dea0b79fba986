#include <halvex/canvas.h>
#include <halvex/controls.h>

#include "win32/controls/w32_controls.h"
#include "win32/draw/w32_font.h"

namespace {

constexpr int32_t kControlPoints = 11;  // a size below 1

// The control keeps its font until another replaces it or its window goes.
void set_control_font(hvx_control_record* control, HFONT font) {
  hvx_control_backend* state = hvx_w32_control_state(control);
  if (!state) {
    DeleteObject(font);
    return;
  }
  SendMessageA(static_cast<HWND>(control->platform), WM_SETFONT, reinterpret_cast<WPARAM>(font),
               TRUE);
  if (state->font) DeleteObject(state->font);
  state->font = font;
}

}  // namespace

HFONT hvx_w32_control_font(const hvx_window_record* window) {
  HFONT own = hvx_w32_state(window).font;
  return own ? own : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Id 0 is the window font, for controls created later and the window's
// text; any other id is that control's own font.
extern "C" void hvx_setfont(int32_t window, const char* face, int32_t size, int32_t weight,
                            int32_t flags, int32_t id) {
  if (id == 0) {
    SETFONT(window, face, size, weight, flags, 0);
    return;
  }
  hvx_control_record* control = hvx_find_live_control(window, id);
  if (!control) return;
  HFONT font = hvx_w32_create_point_font(face, size < 1 ? kControlPoints : size, weight, flags,
                                         "Sans");
  if (font) set_control_font(control, font);
}
