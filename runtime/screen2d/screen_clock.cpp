/*
 * Serves time and sleep through two replaceable function pointers, and turns successive time
 * stamps into a frame rate. The pointers start at the system versions and fall back to them, so
 * they are never null.
 */
#include "screen2d/screen_clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

int64_t system_now_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void system_sleep_ms(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

hvx_2d_now_fn g_now = system_now_us;
hvx_2d_sleep_fn g_sleep = system_sleep_ms;

}  // namespace

int64_t hvx_2d_now_us() { return g_now(); }
void hvx_2d_sleep_ms(int32_t ms) { g_sleep(ms); }

void hvx_2d_set_clock(hvx_2d_now_fn now, hvx_2d_sleep_fn sleep) {
  g_now = now ? now : system_now_us;
  g_sleep = sleep ? sleep : system_sleep_ms;
}

int32_t hvx_2d_frame_rate::tick(int64_t now_us) {
  bool first = !has_previous_;
  double seconds = static_cast<double>(now_us - previous_us_) / 1e6;
  has_previous_ = true;
  previous_us_ = now_us;
  if (first || !(seconds > 0.0001)) return 0;
  // Adding 0.5 before truncating rounds: 16667 us gives 59.99 + 0.5, so 60.
  return static_cast<int32_t>(std::trunc(1.0 / seconds + 0.5));
}
