// Where the two back ends' controls are meant to differ, each named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::controls {

// Per-control colours show on GTK; Win32 controls keep the system's.
inline constexpr Differs<bool> kControlsShowTheirColours{true, false};

}  // namespace hvxtest::contract::controls
