// Enabling and disabling controls; 0 for a control that is not there.
#include <halvex/controls.h>

#include "core/window/backend.h"

extern "C" {

int32_t EnableControl(int32_t window, int32_t id, int32_t enable) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  return control ? hvx_backend_enable_control(control, enable) : 0;
}

int32_t ENABLECONTROL(int32_t window, int32_t id, int32_t enable) {
  return EnableControl(window, id, enable);
}

}  // extern "C"
