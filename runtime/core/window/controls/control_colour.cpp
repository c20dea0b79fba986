// Control colours and their aliases, which answer with the window handle.
#include <halvex/controls.h>

#include "core/window/backend.h"

extern "C" {

void hvx_setcontrolcolor(int32_t window, int32_t id, uint32_t foreground, uint32_t background) {
  if (hvx_control_record* control = hvx_find_live_control(window, id))
    hvx_backend_control_colour(control, foreground, background);
}

int32_t SETCONTROLCOLOR(int32_t window, int32_t id, uint32_t foreground, uint32_t background) {
  hvx_setcontrolcolor(window, id, foreground, background);
  return window;
}

int32_t SetControlColor(int32_t window, int32_t id, uint32_t foreground, uint32_t background) {
  hvx_setcontrolcolor(window, id, foreground, background);
  return window;
}

}  // extern "C"
