// How every drawing statement runs: into the back buffer under the
// window's raster operation, with GDI objects made for the one call, and
// then shown.
#pragma once

#include <windows.h>

#include "win32/w32_canvas.h"
#include "win32/w32_window_state.h"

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

// Runs draw(dc, state) on the open window's back buffer and presents it;
// does nothing for a window that is not open or has no buffer.
template <typename Draw>
void hvx_w32_draw(int32_t handle, Draw draw) {
  hvx_window_record* record = hvx_w32_find_open_window(handle);
  if (!record || !hvx_w32_canvas_ensure(record)) return;
  hvx_w32_window_state& state = hvx_w32_state(record);
  HDC dc = state.buffer_dc;
  int previous_mode = SetROP2(dc, state.raster_op ? state.raster_op : R2_COPYPEN);
  draw(dc, state);
  if (previous_mode) SetROP2(dc, previous_mode);
  hvx_w32_canvas_present(record);
}
