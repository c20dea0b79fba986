#include "win32/controls/w32_controls.h"

#include <new>

#include <commctrl.h>
#include "win32/window/w32_system_dlls.h"

namespace {

using InitEx = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
using InitPlain = void(WINAPI*)(void);

FARPROC comctl_proc(const char* name) { return hvx_w32_system_proc("comctl32.dll", name); }

void init_common_controls(DWORD classes) {
  if (auto init_ex = reinterpret_cast<InitEx>(
          reinterpret_cast<void*>(comctl_proc("InitCommonControlsEx")))) {
    INITCOMMONCONTROLSEX request{sizeof(INITCOMMONCONTROLSEX), classes};
    init_ex(&request);
    return;
  }
  if (auto init = reinterpret_cast<InitPlain>(
          reinterpret_cast<void*>(comctl_proc("InitCommonControls"))))
    init();
}

void init_once(bool* done, DWORD classes) {
  if (*done) return;
  *done = true;
  init_common_controls(classes);
}

bool g_bar_controls_ready = false;
bool g_all_controls_ready = false;

}  // namespace

void hvx_w32_init_bar_controls() { init_once(&g_bar_controls_ready, ICC_BAR_CLASSES); }

void hvx_w32_init_all_controls() {
  init_once(&g_all_controls_ready, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                                       ICC_COOL_CLASSES | ICC_INTERNET_CLASSES |
                                       ICC_PAGESCROLLER_CLASS | ICC_NATIVEFNTCTL_CLASS |
                                       ICC_STANDARD_CLASSES | ICC_LINK_CLASS);
}

hvx_control_backend* hvx_w32_control_state(hvx_control_record* control) {
  if (!control->backend) hvx_set_control_backend(control, new (std::nothrow) hvx_control_backend{});
  return control->backend;
}

void hvx_w32_release_control_objects(int32_t window) {
  for (int index = 0; index < hvx_control_count(); ++index) {
    hvx_control_record* control = hvx_control_at(index);
    hvx_control_backend* state = control->window == window ? control->backend : nullptr;
    if (!state) continue;
    HGDIOBJ objects[] = {state->bitmap, state->font, state->brush};
    for (HGDIOBJ object : objects)
      if (object) DeleteObject(object);
    *state = hvx_control_backend{};
  }
}
