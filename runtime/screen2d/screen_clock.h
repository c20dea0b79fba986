// The wall clock and the sleep the 2D screen paces itself by, replaceable so
// that a run can step through time without waiting.
#pragma once

#include <cstdint>

using hvx_2d_now_fn = int64_t (*)();          // microseconds of wall-clock time
using hvx_2d_sleep_fn = void (*)(int32_t ms);

int64_t hvx_2d_now_us();
void hvx_2d_sleep_ms(int32_t ms);

// Null restores the system's; returns nothing, the defaults are known.
void hvx_2d_set_clock(hvx_2d_now_fn now, hvx_2d_sleep_fn sleep);

// FLIP's rate: 0 for the first frame, else frames per second from the time
// since the previous one (0 for gaps of 0.1 ms or less).
class hvx_2d_frame_rate {
 public:
  int32_t tick(int64_t now_us);
  void reset() { has_previous_ = false; }

 private:
  bool has_previous_ = false;
  int64_t previous_us_ = 0;
};
