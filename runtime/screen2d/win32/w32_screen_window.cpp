/*
 * Shows the back buffer in the screen's own window and feeds that window's messages to the input
 * code. Registration binds screen_proc to the class name, so it has to come before a window of the
 * class is created. Paint messages then pass through paint to the blit, which takes the memory
 * context and its size from the shared screen record.
 */
#include "screen2d/win32/w32_screen_window.h"

#include <cstdint>

#include "screen2d/win32/w32_screen.h"

namespace {

constexpr const char* kClassName = "Halvex2DScreen";

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(window, &ps);
  RECT client = {};
  GetClientRect(window, &client);
  if (target) hvx_2d_blit_back_buffer(target, client.right, client.bottom);
  EndPaint(window, &ps);
}

LRESULT CALLBACK screen_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Keys are offered first; a message taken here never reaches DefWindowProcA.
  if (hvx_2d_on_key_message(message, wparam, lparam)) return 0;
  switch (message) {
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_ERASEBKGND:
      // Claims the erase is done, so the black class brush does not flash before the blit.
      return 1;
    case WM_MOUSEMOVE:
      hvx_2d_mouse_from_lparam(lparam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      hvx_2d_mouse_from_lparam(lparam);
      SetFocus(window);
      return 0;
    case WM_DESTROY:
      hvx_2d_on_own_window_destroyed(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

const char* hvx_2d_register_screen_class() {
  static bool registered = false;
  if (registered) return kClassName;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = screen_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kClassName;
  // A class that already exists counts as success; any other failure is tried again on the next
  // call.
  registered = RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return kClassName;
}

void hvx_2d_blit_back_buffer(HDC target, int32_t width, int32_t height) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.memdc || width < 1 || height < 1) return;
  if (width == screen.width && height == screen.height) {
    BitBlt(target, 0, 0, width, height, screen.memdc, 0, 0, SRCCOPY);
    return;
  }
  // Drops surplus rows and columns when shrinking instead of combining their colours bitwise.
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, 0, 0, width, height, screen.memdc, 0, 0, screen.width, screen.height,
             SRCCOPY);
}
