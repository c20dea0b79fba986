// The system clock on Windows: the CRT's local time and the tick count.
#include <time.h>
#include <windows.h>

#include "core/wall_clock.h"

bool hvx_system_local_time(hvx_local_time* now) {
  const time_t seconds = time(nullptr);
  struct tm local;
  if (seconds == static_cast<time_t>(-1) || localtime_s(&local, &seconds) != 0) return false;
  *now = hvx_local_time_from_tm(local);
  return true;
}

uint32_t hvx_system_millisecs() { return GetTickCount(); }
