#include <halvex/window.h>

#include "core/handlers.h"
#include "win32/w32_controls.h"
#include <halvex/controls.h>
#include <halvex/dialogs.h>
#include "win32/w32_new_text.h"
#include "win32/w32_modal_state.h"

namespace {

// The first record with this handle, closed ones included; 0 is no handle.
hvx_window_record* any_record(int32_t handle) {
  if (handle == 0) return nullptr;
  for (int i = 0; i < hvx_window_count(); ++i)
    if (hvx_window_at(i)->handle == handle) return hvx_window_at(i);
  return nullptr;
}

void present(hvx_window_record* record) {
  if (HWND hwnd = hvx_w32_hwnd(record)) {
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    SetForegroundWindow(hwnd);
  }
  if (record->handler) hvx_deliver_direct(record->handler, HVX_MSG_INITDIALOG);
}

bool run_ends(const hvx_window_record* record) { return record->closed || record->handle == 0; }

// Pumps the thread's queue until the dialog is closed or a quit arrives.
void run_until_closed(const hvx_window_record* record) {
  MSG message;
  while (!run_ends(record) && GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

extern "C" {

int32_t hvx_createdialog(int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height,
                         uint32_t style, int32_t reserved, const char* title, hvx_handler handler) {
  (void)parent;
  (void)reserved;
  g_hvx_suppress_loading_dialog = 1;
  int32_t dialog = hvx_openwindow(x, y, width, height, style, 0, title, handler);
  g_hvx_suppress_loading_dialog = 0;
  if (hvx_window_record* record = hvx_w32_find_open_window(dialog))
    ShowWindow(hvx_w32_hwnd(record), SW_HIDE);
  return dialog;
}

char* SHOWDIALOG(int32_t dialog) {
  if (hvx_window_record* record = hvx_find_open_window(dialog)) present(record);
  return hvx_w32_new_empty_text();
}

int32_t hvx_domodal(int32_t dialog) {
  hvx_w32_modal_run run(dialog);
  hvx_window_record* record = any_record(dialog);
  if (!record) return 0;
  present(record);
  run_until_closed(record);
  return run.result();
}

int32_t hvx_closedialog(int32_t dialog, int32_t result) {
  hvx_w32_modal_give_result(dialog, result);
  return hvx_closewindow(dialog);
}

}  // extern "C"
