// Where the two back ends' keyboard and mouse input is meant to differ, each
// named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::input {

// GTK keeps the state of the keys it maps from its own key events; Win32
// asks the system, which also knows the modifiers and the mouse buttons.
inline constexpr Differs<bool> kShiftReadsAsAKey{false, true};
inline constexpr Differs<bool> kMouseButtonOneReadsWithoutAScreen{false, true};

// GTK's GETKEYSTATE runs the toolkit's pending events first, so a program
// that only polls keys still has its timers run; Win32 reads the system's
// state and leaves the queue alone.
inline constexpr Differs<bool> kPollingKeysRunsTheEventLoop{true, false};

}  // namespace hvxtest::contract::input
