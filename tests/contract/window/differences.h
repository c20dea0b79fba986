// Where the two back ends' windows are meant to differ, each named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::window {

// Closing the main window clears the main-window handle on GTK; the Win32
// record keeps it, so the old handle reads as closed.
inline constexpr Differs<bool> kClosingTheMainWindowClearsTheMainHandle{true, false};

// A window has one timer: GTK's STOPTIMER stops it whatever identifier it
// names; Win32 kills only the named identifier yet forgets the timer.
inline constexpr Differs<bool> kStoppingAnotherIdentifierStopsTheTimer{true, false};

// GTK's next loop pass shows every open window that is not visible, one the
// program hid included; a hidden Win32 window stays hidden until shown.
inline constexpr Differs<bool> kLoopPassShowsHiddenWindows{true, false};

}  // namespace hvxtest::contract::window
