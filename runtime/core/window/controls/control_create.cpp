// hvx_control: the window the control goes on, its record and the id given
// back; the back end makes the native control.
#include <halvex/controls.h>

#include "core/window/backend.h"

extern "C" int32_t hvx_control(int32_t window, int32_t type, const char* text, int32_t x,
                               int32_t y, int32_t width, int32_t height, int32_t style,
                               int32_t id) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record) return 0;
  void* control = hvx_backend_create_control(
      record, hvx_control_request{type, text ? text : "", x, y, width, height, style, id});
  if (!control) return 0;
  hvx_register_control(window, id, control);
  return id;
}
