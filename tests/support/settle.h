// Waiting for a picture to stop changing, as a program that has drawn its
// scene and waits for input shows it.
#pragma once

#include "support/wait.h"

namespace hvxtest {

// Waits until two grabs quiet_ms apart are equal; returns whether they were.
template <typename Grab>
bool settles(const Grab& grab, int quiet_ms = 150, int timeout_ms = 10000) {
  return wait_until(
      [&] {
        const auto before = grab();
        pump_for(quiet_ms, [] {});
        return grab() == before;
      },
      timeout_ms);
}

}  // namespace hvxtest
