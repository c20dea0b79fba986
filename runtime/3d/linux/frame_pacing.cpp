// Linux holds a fast frame loop to about 62 frames a second; the time slept
// counts into the next frame.
#include "3d/engine/frame_clock.h"
#include "3d/platform.h"

int32_t hvx3d_platform_frame_rate(uint32_t elapsed_ms) {
  if (elapsed_ms > 1000) return 1;
  if (elapsed_ms == 0) {
    hvx3d_clock().sleep_ms(15);
    return 1000;
  }
  if (elapsed_ms <= 15) hvx3d_clock().sleep_ms(16 - elapsed_ms);
  return static_cast<int32_t>(1000 / elapsed_ms);
}
