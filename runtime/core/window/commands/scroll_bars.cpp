// Scroll bar accessors: 0 and no change for a control that is not there;
// a range whose maximum is below its minimum is empty at the minimum.
#include <halvex/controls.h>

#include <algorithm>

#include "core/window/backend.h"

extern "C" {

int32_t GETSCROLLPOS(int32_t window, int32_t id) {
  const hvx_control_record* control = hvx_find_live_control(window, id);
  return control ? hvx_backend_scroll_position(control) : 0;
}

int32_t GETTHUMBPOS(int32_t window, int32_t id) { return GETSCROLLPOS(window, id); }

void SETSCROLLPOS(int32_t window, int32_t id, int32_t position) {
  if (const hvx_control_record* control = hvx_find_live_control(window, id))
    hvx_backend_set_scroll_position(control, position);
}

void SETSCROLLRANGE(int32_t window, int32_t id, int32_t minimum, int32_t maximum) {
  if (const hvx_control_record* control = hvx_find_live_control(window, id))
    hvx_backend_set_scroll_range(control, minimum, std::max(minimum, maximum));
}

void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum) {
  int32_t low = 0, high = 0;
  if (const hvx_control_record* control = hvx_find_live_control(window, id))
    hvx_backend_scroll_range(control, &low, &high);
  if (minimum) *minimum = low;
  if (maximum) *maximum = high;
}

}  // extern "C"
