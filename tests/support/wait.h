// Waiting for a condition with a deadline, never a bare sleep.
#pragma once

#include <functional>

namespace hvxtest {

// Calls pump() and then condition() until condition() holds or timeout_ms
// has passed; returns whether it held.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 5000,
                const std::function<void()>& pump = {});

// Pumps for the whole period; for checking that something does NOT happen.
void pump_for(int ms, const std::function<void()>& pump);

}  // namespace hvxtest
