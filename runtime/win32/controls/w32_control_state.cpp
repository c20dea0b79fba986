#include <halvex/controls.h>

#include "core/window/backend.h"
#include "win32/commands/w32_listview.h"
#include "win32/controls/w32_controls.h"
#include <halvex/dialogs.h>
#include "win32/window/w32_new_text.h"

namespace {

HWND control_hwnd(int32_t window, int32_t id) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  return control ? static_cast<HWND>(control->platform) : nullptr;
}

}  // namespace

int32_t hvx_backend_enable_control(const hvx_control_record* control, int32_t enable) {
  return EnableWindow(static_cast<HWND>(control->platform), enable ? TRUE : FALSE);
}

extern "C" {

int32_t ISSELECTED(int32_t window, int32_t id, int32_t index) {
  HWND control = control_hwnd(window, id);
  if (!control) return 0;
  if (hvx_w32_is_list_view(control)) return hvx_w32_list_is_selected(control, index);
  return static_cast<int32_t>(SendMessageA(control, LB_GETSEL, static_cast<WPARAM>(index), 0));
}

char* SETFOCUS(int32_t window, int32_t id) {
  if (HWND control = control_hwnd(window, id)) SetFocus(control);
  return hvx_w32_new_empty_text();
}

}  // extern "C"
