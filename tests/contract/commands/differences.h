// Where the two back ends' control commands are meant to differ, each named
// once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::commands {

// A status bar part's text: GTK takes `value` first when it reads as a text;
// Win32 takes a non-empty `data` first.
inline constexpr Differs<bool> kPartTextTakesValueFirst{true, false};

// Texts reach GTK converted from Windows-1252 to UTF-8; Win32 keeps the
// program's bytes, in the system's code page.
inline constexpr Differs<const char*> kWindows1252PartText{"caf\xc3\xa9 \xe2\x82\xac",
                                                           "caf\xe9 \x80"};

}  // namespace hvxtest::contract::commands
