// Events of the 3D windows on Windows: every pending message of the thread.
#include "3d/platform.h"
#include "3d/win32/window_record.h"

// A quit message ends the pumping and is posted again, so that the
// program's own loop still sees it.
void hvx3d_platform_pump_events(hvx3d_screen*) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void hvx3d_platform_pump_all() { hvx3d_platform_pump_events(nullptr); }
