// Combo boxes and toggle buttons (check boxes, radio buttons): the control
// found once, its neutral answers, then the back end. Program changes raise
// no notification.
#include <halvex/controls.h>

#include <algorithm>

#include "core/window/backend.h"
#include "core/window/control_table.h"

extern "C" {

void AddString(int32_t window, int32_t id, const char* text) {
  if (const hvx_control_record* control = hvx_find_control(window, id))
    hvx_backend_combo_add(control, text ? text : "");
}

void SetSelected(int32_t window, int32_t id, int32_t index) {
  if (const hvx_control_record* control = hvx_find_control(window, id))
    hvx_backend_combo_select(control, std::max(index, -1));
}

int32_t GetSelected(int32_t window, int32_t id) {
  const hvx_control_record* control = hvx_find_control(window, id);
  return control ? hvx_backend_combo_selected(control) : -1;
}

void SetState(int32_t window, int32_t id, int32_t state) {
  if (const hvx_control_record* control = hvx_find_control(window, id))
    hvx_backend_set_toggle(control, state != 0);
}

int32_t GetState(int32_t window, int32_t id) {
  const hvx_control_record* control = hvx_find_control(window, id);
  return control && hvx_backend_toggle(control) ? 1 : 0;
}

}  // extern "C"
