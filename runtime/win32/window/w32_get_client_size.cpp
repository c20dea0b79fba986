#include <windows.h>

#include <halvex/canvas.h>

#include "win32/window/w32_window_state.h"

namespace {

void write_size(RECT rect, int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  if (left) *left = rect.left;
  if (top) *top = rect.top;
  if (width) *width = rect.right - rect.left;
  if (height) *height = rect.bottom - rect.top;
}

constexpr RECT kFallback{0, 0, 640, 480};

}  // namespace

extern "C" {

void GetClientSize(int32_t window, int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  hvx_window_record* record = hvx_find_live_window(window);
  RECT client;
  if (!record || !GetClientRect(hvx_w32_hwnd(record), &client)) client = kFallback;
  write_size(client, left, top, width, height);
}

void hvx_getclientsize(int32_t, int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  write_size(kFallback, left, top, width, height);
}

}  // extern "C"
