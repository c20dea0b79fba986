#include <halvex/canvas.h>
#include <halvex/controls.h>

#include "win32/controls/w32_controls.h"

HFONT hvx_w32_control_font(const hvx_window_record* window) {
  HFONT own = hvx_w32_state(window).font;
  return own ? own : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Per-control fonts have no effect on this back end: only the window font
// (id 0) is kept, for controls created later and for the window's text.
extern "C" void hvx_setfont(int32_t window, const char* face, int32_t size, int32_t weight,
                            int32_t flags, int32_t id) {
  if (id == 0) SETFONT(window, face, size, weight, flags, 0);
}
