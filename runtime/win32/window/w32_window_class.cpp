#include "win32/window/w32_window_class.h"

#include <windows.h>

#include "win32/window/w32_window_proc.h"

namespace {

bool g_registered = false;

}  // namespace

bool hvx_w32_register_window_class() {
  if (g_registered) return true;
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = hvx_w32_window_proc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  window_class.lpszClassName = HVX_W32_WINDOW_CLASS;
  g_registered = RegisterClassA(&window_class) != 0;
  return g_registered;
}
