#include <windows.h>

#include <halvex/window.h>

namespace {

constexpr int kTickMs = 10;

// Tab and arrow keys move between the controls of a window with an edit.
bool taken_by_dialog_navigation(MSG* message) {
  HWND active = GetActiveWindow();
  return active && FindWindowExA(active, nullptr, "Edit", nullptr) &&
         IsDialogMessageA(active, message);
}

void dispatch_pending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

extern "C" {

int32_t hvx_message_loop(void) {
  MSG message;
  BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) return got;
  if (taken_by_dialog_navigation(&message)) return 1;
  TranslateMessage(&message);
  return static_cast<int32_t>(DispatchMessageA(&message));
}

int32_t hvx_wait_gui(int32_t ticks) {
  ULONGLONG duration = ticks > 0 ? static_cast<ULONGLONG>(ticks) * kTickMs : 0;
  ULONGLONG start = GetTickCount64();
  for (;;) {
    dispatch_pending();
    if (duration == 0 || GetTickCount64() - start >= duration) return 0;
    Sleep(1);
  }
}

}  // extern "C"
