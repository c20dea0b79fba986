// Where the two back ends' windows are meant to differ, each named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::window {

// Closing the main window clears the main-window handle on GTK; the Win32
// record keeps it, so the old handle reads as closed.
inline constexpr Differs<bool> kClosingTheMainWindowClearsTheMainHandle{true, false};

}  // namespace hvxtest::contract::window
