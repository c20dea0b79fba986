// 3D windows on Windows: an overlapped window with a WGL context.
#include <cstdlib>

#include "3d/platform.h"
#include "3d/win32/window_record.h"

namespace {

// Used both to compute the outer size and to create the window; the two must agree for the client
// area to fit.
constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;

// ChoosePixelFormat picks the nearest match, so the depths asked for are wishes. This must succeed
// before wglCreateContext, which needs a device context with a pixel format.
bool set_pixel_format(HDC device_context) {
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 24;
  wanted.cDepthBits = 24;
  wanted.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(device_context, &wanted);
  return format != 0 && SetPixelFormat(device_context, format, &wanted);
}

// The window, device context and context; false with nothing kept.
bool make_window(hvx3d_window* record, int32_t x, int32_t y, int32_t width, int32_t height,
                 const char* title) {
  // The caller's size is the client area. Borders push left and top below 0, so the outer size is
  // a difference: with borders of 8, a width of 640 gives -8 to 648, or 656.
  RECT outer{0, 0, width, height};
  AdjustWindowRect(&outer, window_style, FALSE);
  record->window = CreateWindowExA(0, hvx3d_window_class_name(), title, window_style, x, y,
                                   outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!record->window) return false;
  record->device_context = GetDC(record->window);
  if (record->device_context && set_pixel_format(record->device_context)) {
    record->context = wglCreateContext(record->device_context);
  }
  // One test covers a missing device context, pixel format or GL context. It relies on the record
  // arriving zeroed, as context is otherwise unset after an early failure.
  if (record->context) return true;
  if (record->device_context) ReleaseDC(record->window, record->device_context);
  DestroyWindow(record->window);
  return false;
}

// A screen without a window record counts as incomplete, which turns the calls below into no-ops;
// the screen pointer itself must not be null.
bool complete(const hvx3d_screen* screen) {
  const hvx3d_window* record = screen->window;
  return record && record->window && record->device_context && record->context;
}

}  // namespace

int32_t hvx3d_platform_create_window(hvx3d_screen* screen, int32_t x, int32_t y, int32_t width,
                                     int32_t height, const char* title) {
  if (!hvx3d_register_window_class()) return -1;
  auto* record = static_cast<hvx3d_window*>(std::calloc(1, sizeof(hvx3d_window)));
  if (!record) return -1;
  if (!make_window(record, x, y, width, height, title)) {
    std::free(record);
    return -1;
  }
  record->width = width;
  record->height = height;
  // The screen is changed only once the window and context exist, so a failure leaves it as it
  // was.
  screen->window = record;
  screen->width = width;
  screen->height = height;
  ShowWindow(record->window, SW_SHOW);
  UpdateWindow(record->window);
  SetForegroundWindow(record->window);
  SetFocus(record->window);
  // Shares the pointer the screen holds; it is not a second copy of the record.
  g_last_window = record;
  return 0;
}

// WGL binds a context to the calling thread, so this must run on the thread that draws.
void hvx3d_platform_make_current(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  wglMakeCurrent(screen->window->device_context, screen->window->context);
}

void hvx3d_platform_swap(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  SwapBuffers(screen->window->device_context);
}

void hvx3d_platform_center_window(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  HWND window = screen->window->window;
  RECT rectangle{};
  if (!GetWindowRect(window, &rectangle)) return;
  // Centres the outer rectangle on the primary monitor: a 656-pixel window on a 1920-pixel screen
  // goes to x = 632. A window wider than the screen gets a negative x.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - (rectangle.right - rectangle.left)) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - (rectangle.bottom - rectangle.top)) / 2;
  // SWP_NOSIZE makes the two zeros after y ignored.
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tells whether the class is registered, not whether a window is open.
int32_t hvx3d_platform_is_active() { return g_class_registered ? 1 : 0; }
