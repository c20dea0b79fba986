#include <windows.h>

#include <halvex/window.h>

#include "core/handlers.h"
#include "core/layer_hooks.h"
#include "win32/w32_window_class.h"
#include "win32/w32_window_state.h"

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
  // The rectangle grows outwards from the client area. With 8-pixel side borders a width of 640
  // becomes -8 to 648, so the outer width is 656. FALSE means that no menu bar is counted.
  AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  // A -1 in either coordinate gives up both: left -1 with top 50 lets the system place the window.
  bool system_position = left == -1 || top == -1;
  return OuterGeometry{system_position ? CW_USEDEFAULT : left, system_position ? CW_USEDEFAULT : top,
                       rect.right - rect.left, rect.bottom - rect.top};
}

HWND create_native_window(int32_t left, int32_t top, int32_t width, int32_t height,
                          uint32_t flags, int32_t parent, const char* title) {
  DWORD style = kWindowStyle | (flags & kProgramStyleBits);
  DWORD ex_style = (flags & kTopmostFlag) ? WS_EX_TOPMOST : 0;
  OuterGeometry outer = outer_geometry(left, top, width, height, style, ex_style);
  // The style has no WS_CHILD, so this window becomes the owner: the new one stays above it and is
  // destroyed with it.
  HWND owner = static_cast<HWND>(hvx_lookup_window_platform(parent));
  return CreateWindowExA(ex_style, HVX_W32_WINDOW_CLASS, title ? title : "Halvex Window", style,
                         outer.x, outer.y, outer.width, outer.height, owner, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

extern "C" {

int32_t hvx_openwindow(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t flags,
                       int32_t parent, const char* title, hvx_handler handler) {
  if (auto end_session = hvx_hooks().console.end_session) end_session();
  if (!hvx_w32_register_window_class()) return 0;
  HWND window = create_native_window(left, top, width, height, flags, parent, title);
  if (!window) return 0;
  hvx_window_record* record = hvx_register_window(window, handler);
  if (!record) {
    DestroyWindow(window);
    return 0;
  }
  hvx_w32_state_reset(record);
  int32_t handle = record->handle;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  hvx_commit_openwindow_assign(handle);
  if (handler) hvx_deliver_direct(handler, HVX_MSG_CREATE);
  return handle;
}

int32_t hvx_closewindow(int32_t handle) {
  hvx_window_record* record = hvx_w32_find_open_window(handle);
  if (!record) return 0;
  DestroyWindow(hvx_w32_hwnd(record));
  hvx_mark_window_closed(record);
  return 0;
}

}  // extern "C"
