#include <windows.h>

#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/handlers.h"
#include "win32/window/w32_window_class.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;  // 0x02CF0000
constexpr uint32_t kProgramStyleBits = 0xF0000;
constexpr uint32_t kTopmostFlag = 0x8;

struct OuterGeometry {
  int x, y, width, height;
};

// The outer size whose client area is exactly width x height.
OuterGeometry outer_geometry(int32_t left, int32_t top, int32_t width, int32_t height,
                             DWORD style, DWORD ex_style) {
  RECT rect{0, 0, width, height};
  AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  bool system_position = left == -1 || top == -1;
  return OuterGeometry{system_position ? CW_USEDEFAULT : left, system_position ? CW_USEDEFAULT : top,
                       rect.right - rect.left, rect.bottom - rect.top};
}

HWND create_native_window(int32_t left, int32_t top, int32_t width, int32_t height,
                          uint32_t flags, int32_t parent, const char* title) {
  DWORD style = kWindowStyle | (flags & kProgramStyleBits);
  DWORD ex_style = (flags & kTopmostFlag) ? WS_EX_TOPMOST : 0;
  OuterGeometry outer = outer_geometry(left, top, width, height, style, ex_style);
  HWND owner = static_cast<HWND>(hvx_lookup_window_platform(parent));
  return CreateWindowExA(ex_style, HVX_W32_WINDOW_CLASS, title ? title : "Halvex Window", style,
                         outer.x, outer.y, outer.width, outer.height, owner, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

hvx_native_window hvx_backend_create_window(const hvx_window_request& request) {
  if (!hvx_w32_register_window_class()) return {};
  HWND window = create_native_window(request.left, request.top, request.width, request.height,
                                     request.flags, request.parent, request.title);
  if (!window) return {};
  hvx_window_backend* state = hvx_w32_new_window_state();
  if (!state) {
    DestroyWindow(window);
    return {};
  }
  return {window, state};
}

void hvx_backend_discard_window(hvx_native_window window) {
  DestroyWindow(static_cast<HWND>(window.platform));
  delete window.backend;
}

void hvx_backend_show_window(hvx_window_record* record) {
  HWND window = hvx_w32_hwnd(record);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
}

void hvx_backend_window_created(hvx_window_record* record) {
  if (record->handler) hvx_deliver_direct(record->handler, HVX_MSG_CREATE);
}

extern "C" {

int32_t hvx_closewindow(int32_t handle) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (!record) return 0;
  DestroyWindow(hvx_w32_hwnd(record));
  hvx_mark_window_closed(record);
  return 0;
}

}  // extern "C"
