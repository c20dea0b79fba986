// Dialogs as native windows: hidden when made, shown in front, run by the
// thread's own message loop.
#include "core/window/backend.h"
#include "core/window/control_table.h"
#include "win32/window/w32_window_state.h"

namespace {

bool takes_typing(HWND control) {
  char kind[16] = {};
  GetClassNameA(control, kind, sizeof kind);
  return lstrcmpiA(kind, "Edit") == 0 && IsWindowVisible(control) && IsWindowEnabled(control);
}

// The dialog's first edit field in the order its controls were made, as
// GTK focuses the first text field.
HWND first_field(const hvx_window_record* record) {
  for (int i = 0; i < hvx_control_count(); ++i) {
    const hvx_control_record* control = hvx_control_at(i);
    auto* hwnd = static_cast<HWND>(control->platform);
    if (control->window == record->handle && hwnd && takes_typing(hwnd)) return hwnd;
  }
  return nullptr;
}

}  // namespace

void hvx_backend_dismiss_loading_window() {}

void hvx_backend_dialog_made(hvx_window_record* record, int32_t, int32_t) {
  ShowWindow(hvx_w32_hwnd(record), SW_HIDE);
}

void hvx_backend_dialog_present(hvx_window_record* record) {
  if (HWND hwnd = hvx_w32_hwnd(record)) {
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    SetForegroundWindow(hwnd);
    if (HWND field = first_field(record)) SetFocus(field);
  }
}

// Pumps the thread's queue until the dialog is closed or a quit arrives.
void hvx_backend_dialog_run(const hvx_window_record* record) {
  MSG message;
  while (!record->closed && record->handle != 0 && GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void hvx_backend_dialog_hide(hvx_window_record*) {}
