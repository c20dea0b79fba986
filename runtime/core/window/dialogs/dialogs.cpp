// Dialogs: windows made for controls at template coordinates, shown
// modelessly or run modally until closed.
#include <cstring>

#include <halvex/dialogs.h>
#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/handlers.h"
#include "core/window/layer_hooks.h"
#include "core/window/dialogs/modal_run.h"
#include "core/window/window_table.h"

namespace {

// The first record with this handle, closed ones included; 0 is no handle.
hvx_window_record* any_record(int32_t handle) {
  if (handle == 0) return nullptr;
  for (int i = 0; i < hvx_window_count(); ++i)
    if (hvx_window_at(i)->handle == handle) return hvx_window_at(i);
  return nullptr;
}

void present(hvx_window_record* record) {
  hvx_backend_dialog_present(record);
  if (record->handler) hvx_deliver_direct(record->handler, HVX_MSG_INITDIALOG);
}

}  // namespace

extern "C" {

// `parent` and `reserved` are kept for the templates' shape; no back end uses them.
int32_t hvx_createdialog(int32_t, int32_t x, int32_t y, int32_t width, int32_t height,
                         uint32_t style, int32_t, const char* title, hvx_handler handler) {
  hvx_backend_dismiss_loading_window();
  g_hvx_suppress_loading_dialog = 1;
  int32_t dialog = hvx_openwindow(x, y, width, height, style, 0, title, handler);
  g_hvx_suppress_loading_dialog = 0;
  // A template size needs both sides; otherwise the dialog keeps its window's size.
  const bool sized = width > 0 && height > 0;
  if (hvx_window_record* record = hvx_find_open_window(dialog))
    hvx_backend_dialog_made(record, sized ? width : 0, sized ? height : 0);
  return dialog;
}

char* SHOWDIALOG(int32_t dialog) {
  if (hvx_window_record* record = hvx_find_open_window(dialog)) present(record);
  return strdup("");
}

int32_t hvx_domodal(int32_t dialog) {
  hvx_backend_dismiss_loading_window();
  hvx_modal_run run(dialog);
  hvx_window_record* record = any_record(dialog);
  if (!record) return 0;
  present(record);
  hvx_backend_dialog_run(record);
  return run.result();
}

int32_t hvx_closedialog(int32_t dialog, int32_t result) {
  hvx_modal_give_result(dialog, result);
  if (hvx_window_record* record = hvx_find_open_window(dialog)) hvx_backend_dialog_hide(record);
  return hvx_closewindow(dialog);
}

void hvx_centerwindow(int32_t window) {
  if (auto centre = hvx_hooks().engine3d.centre_window; centre && centre(window)) return;
  hvx_backend_centre_window(window);
}

void CenterWindow(int32_t window) { hvx_centerwindow(window); }

}  // extern "C"
