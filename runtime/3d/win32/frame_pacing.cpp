// Windows reports the rate without holding the loop back.
#include "3d/platform.h"

int32_t hvx3d_platform_frame_rate(uint32_t elapsed_ms) {
  const uint32_t rate = 1000 / (elapsed_ms == 0 ? 1 : elapsed_ms);
  return rate == 0 ? 1 : static_cast<int32_t>(rate);
}
