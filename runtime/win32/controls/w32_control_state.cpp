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

HWND combo_of(const hvx_control_record* control) {
  auto* hwnd = static_cast<HWND>(control->platform);
  return hvx_w32_has_class(hwnd, "COMBOBOX") ? hwnd : nullptr;
}

// Check boxes and radio buttons, the buttons that keep a state.
HWND toggle_of(const hvx_control_record* control) {
  auto* hwnd = static_cast<HWND>(control->platform);
  if (!hvx_w32_has_class(hwnd, "BUTTON")) return nullptr;
  switch (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return hwnd;
    default:
      return nullptr;
  }
}

}  // namespace

void hvx_backend_combo_add(const hvx_control_record* control, const char* text) {
  if (HWND combo = combo_of(control))
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void hvx_backend_combo_select(const hvx_control_record* control, int32_t index) {
  if (HWND combo = combo_of(control))
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int32_t hvx_backend_combo_selected(const hvx_control_record* control) {
  HWND combo = combo_of(control);
  return combo ? static_cast<int32_t>(SendMessageA(combo, CB_GETCURSEL, 0, 0)) : -1;
}

void hvx_backend_set_toggle(const hvx_control_record* control, bool on) {
  if (HWND button = toggle_of(control))
    SendMessageA(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool hvx_backend_toggle(const hvx_control_record* control) {
  HWND button = toggle_of(control);
  return button && SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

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
