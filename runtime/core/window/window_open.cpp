// Opening a window: the steps every back end shares around its create call.
#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/window/layer_hooks.h"
#include "core/program_state.h"

extern "C" int32_t hvx_openwindow(int32_t left, int32_t top, int32_t width, int32_t height,
                                  uint32_t flags, int32_t parent, const char* title,
                                  hvx_handler handler) {
  if (auto end_session = hvx_hooks().console.end_session) end_session();
  hvx_native_window native =
      hvx_backend_create_window({left, top, width, height, flags, parent, title, handler});
  if (!native.platform) return 0;
  hvx_window_record* record = hvx_register_window(native.platform, handler, native.backend);
  if (!record) {
    hvx_backend_discard_window(native);
    return 0;
  }
  int32_t handle = record->handle;
  hvx_backend_show_window(record);
  hvx_commit_openwindow_assign(handle);
  hvx_backend_window_created(record);
  return handle;
}
