// Where the two back ends' message boxes and requests are meant to differ,
// each named once.
#pragma once

#include <cstdint>

#include "contract/backend.h"

namespace hvxtest::contract::dialogs {

// Outside event delivery (start-up code) GTK prints a message box's text
// on stderr instead of showing it; the system's box is shown all the same.
inline constexpr Differs<bool> kMessageBoxesOutsideDeliveryPrint{true, false};

// MessageBox answers 0 on GTK and the system's button (1 for OK) on Win32.
inline constexpr Differs<int32_t> kMessageBoxAnswer{0, 1};

}  // namespace hvxtest::contract::dialogs
