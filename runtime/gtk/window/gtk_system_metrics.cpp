// Screen size and window-frame queries as Win32 programs ask them.
#include <algorithm>
#include <cstdint>

#include <halvex/window.h>

#include "gtk/window/gtk_monitor.h"

namespace {

// The frame a decorated window adds around its client area.
constexpr int32_t kFrameSide = 8;
constexpr int32_t kFrameTop = 38;

// Edges near the ends of the range stay there instead of wrapping.
int32_t saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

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
  rect->left = saturated(int64_t{rect->left} - kFrameSide);
  rect->top = saturated(int64_t{rect->top} - kFrameTop);
  rect->right = saturated(int64_t{rect->right} + kFrameSide);
  rect->bottom = saturated(int64_t{rect->bottom} + kFrameSide);
  return 1;
}

}  // extern "C"
