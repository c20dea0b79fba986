/*
 * Polls against the steady clock, so a change of the system time neither shortens nor stretches a
 * wait, and sleeps two milliseconds between rounds.
 */
#include "support/wait.h"

#include <chrono>
#include <thread>

namespace hvxtest {

namespace {
using Clock = std::chrono::steady_clock;
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms,
                const std::function<void()>& pump) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (pump) pump();
    if (condition()) return true;
    // The deadline is tested after the condition, so even a timeout of 0 gives one pump and one
    // check.
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void pump_for(int ms, const std::function<void()>& pump) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < deadline) {
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace hvxtest
