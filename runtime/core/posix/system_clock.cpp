// The system clock on Linux: wall-clock time of day in the local zone.
#include <halvex/datetime.h>
#include <sys/time.h>
#include <time.h>

#include "core/wall_clock.h"

bool hvx_system_local_time(hvx_local_time* now) {
  const time_t seconds = time(nullptr);
  struct tm local;
  if (seconds == static_cast<time_t>(-1) || !localtime_r(&seconds, &local)) return false;
  *now = hvx_local_time_from_tm(local);
  return true;
}

uint32_t hvx_system_millisecs() {
  struct timeval clock;
  if (gettimeofday(&clock, nullptr) != 0) return 0;
  // Keeping the low 32 bits makes the count wrap about every 49.7 days; unsigned subtraction of
  // two readings still works across one wrap.
  return static_cast<uint32_t>(static_cast<uint64_t>(clock.tv_sec) * 1000u +
                               static_cast<uint64_t>(clock.tv_usec) / 1000u);
}

// This follows the wall clock, not time since boot, so setting the clock moves it.
extern "C" uint32_t GetTickCount(void) { return hvx_system_millisecs(); }
