#include "core/program_state.h"
#include "win32/w32_controls.h"

#include <halvex/dialogs.h>

namespace {

constexpr char kDefaultCaption[] = "Message";

// Null becomes an empty text, because MessageBoxA shows "Error" as the title when its caption is
// null.
const char* or_empty(const char* text) { return text ? text : ""; }

int32_t show_ok_box(HWND owner, const char* text, const char* caption, UINT icon) {
  return MessageBoxA(owner, or_empty(text), caption, MB_OK | icon);
}

}  // namespace

extern "C" {

hvx_window_record* hvx_messagebox_window(int32_t handle) {
  if (hvx_window_record* record = hvx_find_open_window(handle)) return record;
  if (handle == 0 && g_main_window_handle != 0) return hvx_find_open_window(g_main_window_handle);
  return nullptr;
}

int32_t hvx_messagebox_startup_nonmodal(void) { return g_current_message == 0 ? 1 : 0; }

int32_t MessageBox(int32_t window, const char* text, const char* caption) {
  hvx_window_record* owner = hvx_messagebox_window(window);
  return show_ok_box(owner ? hvx_w32_hwnd(owner) : nullptr, text, or_empty(caption), 0);
}

int32_t messagebox(int32_t window, const char* text, const char* caption) {
  return MessageBox(window, text, caption);
}

int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption) {
  (void)window;
  // Null and empty captions both become the default here, whereas MessageBox keeps an empty one
  // empty.
  return show_ok_box(nullptr, text, (caption && *caption) ? caption : kDefaultCaption,
                     MB_ICONINFORMATION);
}

}  // extern "C"
