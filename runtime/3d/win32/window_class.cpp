// The window class of the 3D windows and its procedure: closing only asks
// the program to quit, and keys are recorded for the key-state query.
#include "3d/engine/key_table.h"
#include "3d/win32/window_record.h"

bool g_class_registered;
hvx3d_window* g_last_window;

namespace {

constexpr const char* class_name = "HVX3DWindow";

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
      g_want_quit = 1;
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (wparam == VK_ESCAPE) g_want_quit = 1;
      hvx3d_mark_key(static_cast<int32_t>(wparam), true);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      hvx3d_mark_key(static_cast<int32_t>(wparam), false);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

bool hvx3d_register_window_class() {
  if (g_class_registered) return true;
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.lpszClassName = class_name;
  g_class_registered = RegisterClassA(&window_class) != 0;
  return g_class_registered;
}

const char* hvx3d_window_class_name() { return class_name; }
