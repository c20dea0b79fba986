#include "core/window/message_box_owner.h"
#include "win32/controls/w32_controls.h"

#include <halvex/dialogs.h>

namespace {

constexpr char kDefaultCaption[] = "Message";

const char* or_empty(const char* text) { return text ? text : ""; }

int32_t show_ok_box(HWND owner, const char* text, const char* caption, UINT icon) {
  return MessageBoxA(owner, or_empty(text), caption, MB_OK | icon);
}

}  // namespace

extern "C" {

int32_t MessageBox(int32_t window, const char* text, const char* caption) {
  hvx_window_record* owner = hvx_messagebox_window(window);
  return show_ok_box(owner ? hvx_w32_hwnd(owner) : nullptr, text, or_empty(caption), 0);
}

int32_t messagebox(int32_t window, const char* text, const char* caption) {
  return MessageBox(window, text, caption);
}

int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption) {
  (void)window;
  return show_ok_box(nullptr, text, (caption && *caption) ? caption : kDefaultCaption,
                     MB_ICONINFORMATION);
}

}  // extern "C"
