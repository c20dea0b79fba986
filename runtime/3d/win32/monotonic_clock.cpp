// The frame clock's time source on Windows.
#include <windows.h>

#include "3d/platform.h"

uint32_t hvx3d_platform_ticks_ms() {
  LARGE_INTEGER frequency{}, counter{};
  if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0) return 0;
  QueryPerformanceCounter(&counter);
  // Multiplying first keeps the milliseconds: 25,000 counts at 10,000,000 a second give 2. The
  // cast wraps after about 49.7 days.
  return static_cast<uint32_t>(counter.QuadPart * 1000 / frequency.QuadPart);
}

void hvx3d_platform_sleep_ms(uint32_t ms) { Sleep(ms); }
