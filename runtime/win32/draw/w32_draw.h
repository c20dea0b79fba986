// How every drawing statement runs: into the back buffer under the
// window's raster operation, with GDI objects made for the one call, and
// then shown.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>

#include "win32/draw/w32_canvas.h"
#include "win32/window/w32_window_state.h"

// Selects a GDI object into a device context for one scope; deletes it
// afterwards when it was created for the scope.
class hvx_w32_selection {
 public:
  hvx_w32_selection(HDC dc, HGDIOBJ object, bool owned)
      : dc_(dc), object_(object), owned_(owned), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~hvx_w32_selection() {
    if (previous_) SelectObject(dc_, previous_);
    if (owned_ && object_) DeleteObject(object_);
  }
  hvx_w32_selection(const hvx_w32_selection&) = delete;
  hvx_w32_selection& operator=(const hvx_w32_selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  bool owned_;
  HGDIOBJ previous_;
};

// What a statement may have changed: everything, or the box spanned by two
// corners widened by a margin on every side (pens straddle their path).
inline constexpr RECT HVX_W32_WHOLE_BUFFER{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

inline RECT hvx_w32_span(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin) {
  return RECT{std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
              std::max(y1, y2) + margin};
}

// Runs draw(dc, state) on the open window's back buffer and presents what
// it returns as changed; does nothing for a window that has no buffer.
template <typename Draw>
void hvx_w32_draw(hvx_window_record* record, Draw draw) {
  if (!hvx_w32_canvas_ensure(record)) return;
  hvx_window_backend& state = hvx_w32_state(record);
  HDC dc = state.buffer_dc;
  int previous_mode = SetROP2(dc, state.raster_op ? state.raster_op : R2_COPYPEN);
  RECT changed = draw(dc, state);
  if (previous_mode) SetROP2(dc, previous_mode);
  hvx_w32_canvas_present_area(record, changed);
}
