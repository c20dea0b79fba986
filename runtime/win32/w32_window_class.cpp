#include "win32/w32_window_class.h"

#include <windows.h>

#include "win32/w32_window_proc.h"

namespace {

bool g_registered = false;

}  // namespace

bool hvx_w32_register_window_class() {
  if (g_registered) return true;
  WNDCLASSA window_class{};
  // Every drawing statement presents on the window's device context; a
  // private one makes that a cheap call instead of a trip through the
  // shared cache.
  window_class.style = CS_OWNDC;
  window_class.lpfnWndProc = hvx_w32_window_proc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  window_class.lpszClassName = HVX_W32_WINDOW_CLASS;
  g_registered = RegisterClassA(&window_class) != 0;
  return g_registered;
}
