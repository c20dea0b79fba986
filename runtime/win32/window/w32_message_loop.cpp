#include <windows.h>

#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/window/input/key_messages.h"

namespace {

// Tab and arrow keys move between the controls of a window with an edit.
bool taken_by_dialog_navigation(MSG* message) {
  HWND active = GetActiveWindow();
  return active && FindWindowExA(active, nullptr, "Edit", nullptr) &&
         IsDialogMessageA(active, message);
}

// A key press reaches the main window's handler before the window with the
// focus sees it, as on GTK.
void tell_key_press(const MSG& message) {
  if (message.message != WM_KEYDOWN) return;
  int32_t vk = static_cast<int32_t>(message.wParam);
  if (hvx_vk_has_key_message(vk)) hvx_deliver_key_press(vk);
}

}  // namespace

void hvx_backend_dispatch_pending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    tell_key_press(message);
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void hvx_backend_pause() { Sleep(1); }

extern "C" {

int32_t hvx_message_loop(void) {
  MSG message;
  BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) return got;
  tell_key_press(message);
  if (taken_by_dialog_navigation(&message)) return 1;
  TranslateMessage(&message);
  return static_cast<int32_t>(DispatchMessageA(&message));
}

}  // extern "C"
