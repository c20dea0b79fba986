// Screen size and window-frame queries as Win32 programs ask them.
#include <halvex/window.h>

#include "gtk/gtk_monitor.h"

namespace {

// The frame a decorated window adds around its client area.
constexpr int32_t kFrameSide = 8;
constexpr int32_t kFrameTop = 38;

}  // namespace

extern "C" {

int32_t GetSystemMetrics(int32_t index) {
  if (index != 0 && index != 1) return 0;
  GdkRectangle monitor{};
  if (!hvx_gtk_primary_monitor_geometry(&monitor)) return index == 0 ? 800 : 600;
  return index == 0 ? monitor.width : monitor.height;
}

int32_t AdjustWindowRectEx(hvx_rect32* rect, uint32_t, int32_t, uint32_t) {
  if (!rect) return 0;
  if (rect->right < rect->left) rect->right = rect->left;
  if (rect->bottom < rect->top) rect->bottom = rect->top;
  rect->left -= kFrameSide;
  rect->top -= kFrameTop;
  rect->right += kFrameSide;
  rect->bottom += kFrameSide;
  return 1;
}

}  // extern "C"
