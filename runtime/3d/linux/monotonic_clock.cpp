// The frame clock's time source on Linux.
#include <time.h>

#include "3d/platform.h"

// Milliseconds from a clock that wall-time changes do not set back, cut to 32 bits, so the count
// wraps after about 49.7 days; 0 if the clock fails.
uint32_t hvx3d_platform_ticks_ms() {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                               static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

void hvx3d_platform_sleep_ms(uint32_t ms) {
  timespec pause{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // A signal ends the sleep early and leaves the rest in pause, which is then slept.
  while (nanosleep(&pause, &pause) != 0) {
  }
}
