// Frame timing of C3DScreen_RenderScene.
#include "3d/engine/frame_clock.h"

#include "3d/platform.h"

namespace {

constexpr int32_t first_frame_rate = 60;

uint32_t g_prev_frame_ticks;
bool g_first_swap_done;

}  // namespace

hvx3d_clock_seam& hvx3d_clock() {
  static hvx3d_clock_seam seam{hvx3d_platform_ticks_ms, hvx3d_platform_sleep_ms};
  return seam;
}

void hvx3d_frame_clock_restart() {
  g_prev_frame_ticks = hvx3d_clock().ticks_ms();
  g_first_swap_done = false;
}

int32_t hvx3d_frame_clock_tick() {
  const uint32_t now = hvx3d_clock().ticks_ms();
  const uint32_t elapsed = now - g_prev_frame_ticks;
  g_prev_frame_ticks = now;
  if (!g_first_swap_done) {
    g_first_swap_done = true;
    return first_frame_rate;
  }
  return hvx3d_platform_frame_rate(elapsed);
}
