// Frame timing of C3DScreen_RenderScene: both builds hold a fast loop to
// about 62 frames a second and report the rate they measured.
#include "3d/engine/frame_clock.h"

#include "3d/platform.h"

namespace {

constexpr int32_t first_frame_rate = 60;
constexpr uint32_t frame_period_ms = 16;

// When the current frame began: the previous presentation, after the sleep
// that paced it, so that the sleep is not counted into this frame as well
// (which would let every other frame through unpaced).
uint32_t g_frame_start_ticks;
bool g_first_swap_done;

int32_t rate_for(uint32_t elapsed_ms) {
  if (elapsed_ms > 1000) return 1;
  return static_cast<int32_t>(1000 / (elapsed_ms == 0 ? 1 : elapsed_ms));
}

}  // namespace

hvx3d_clock_seam& hvx3d_clock() {
  static hvx3d_clock_seam seam{hvx3d_platform_ticks_ms, hvx3d_platform_sleep_ms};
  return seam;
}

void hvx3d_frame_clock_restart() {
  g_frame_start_ticks = hvx3d_clock().ticks_ms();
  g_first_swap_done = false;
}

int32_t hvx3d_frame_clock_tick() {
  const uint32_t now = hvx3d_clock().ticks_ms();
  const uint32_t elapsed = now - g_frame_start_ticks;
  if (!g_first_swap_done) {
    g_first_swap_done = true;
    g_frame_start_ticks = now;
    return first_frame_rate;
  }
  // A display that already paces its swaps more slowly is left alone.
  if (elapsed < frame_period_ms) hvx3d_clock().sleep_ms(frame_period_ms - elapsed);
  g_frame_start_ticks = hvx3d_clock().ticks_ms();
  return rate_for(elapsed);
}
