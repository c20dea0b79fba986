#include "win32/controls/w32_child_controls.h"

#include "core/window/control_table.h"

namespace {

template <typename Visit>
void for_each_control_hwnd(int32_t window, Visit visit) {
  for (int i = 0; i < hvx_control_count(); ++i) {
    const hvx_control_record* control = hvx_control_at(i);
    if (control->window == window && control->platform)
      visit(static_cast<HWND>(control->platform));
  }
}

}  // namespace

bool hvx_w32_is_status_bar(HWND control) {
  char name[32];
  return GetClassNameA(control, name, sizeof name) > 0 &&
         lstrcmpiA(name, "msctls_statusbar32") == 0;
}

void hvx_w32_redock_status_bars(int32_t window) {
  for_each_control_hwnd(window, [](HWND control) {
    if (hvx_w32_is_status_bar(control)) SendMessageA(control, WM_SIZE, SIZE_RESTORED, 0);
  });
}

void hvx_w32_invalidate_visible_controls(int32_t window) {
  for_each_control_hwnd(window, [](HWND control) {
    if (IsWindowVisible(control)) InvalidateRect(control, nullptr, FALSE);
  });
}
