// The size of a window's drawing surface as programs ask for it: the back
// end's answer for an open window, else a fixed 640 by 480.
#include <halvex/canvas.h>

#include "core/window/backend.h"

namespace {

constexpr hvx_client_rect kNoWindow{0, 0, 640, 480};

void write_rect(const hvx_client_rect& rect, int32_t* left, int32_t* top, int32_t* width,
                int32_t* height) {
  if (left) *left = rect.left;
  if (top) *top = rect.top;
  if (width) *width = rect.width;
  if (height) *height = rect.height;
}

}  // namespace

extern "C" {

void GetClientSize(int32_t window, int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  hvx_window_record* record = hvx_find_live_window(window);
  hvx_client_rect rect = kNoWindow;
  if (record && !hvx_backend_client_rect(record, &rect)) rect = kNoWindow;
  write_rect(rect, left, top, width, height);
}

// The older interface answers the fixed size whatever the window.
void hvx_getclientsize(int32_t, int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  write_rect(kNoWindow, left, top, width, height);
}

}  // extern "C"
