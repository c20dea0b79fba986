// Where the two back ends' controls are meant to differ, each named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::controls {

// Texts reach GTK converted from Windows-1252 to UTF-8; Win32 keeps the
// program's bytes, in the system's code page.
inline constexpr Differs<const char*> kWindows1252TextReadsBack{"caf\xc3\xa9", "caf\xe9"};

// A GTK button gives no text back; a Win32 button gives its caption.
inline constexpr Differs<bool> kButtonTextReadsBack{false, true};

// CreateControl builds a detached widget of any kind on GTK; Win32 makes
// detached controls only as notebook pages (rich edits) and answers null
// for the rest.
inline constexpr Differs<bool> kCreateControlMakesAControl{true, false};

// Each radio button is a group of its own and starts on; GTK's lone radio
// button cannot be turned off, a Win32 one can (SETSTATE 0).
inline constexpr Differs<bool> kRadioButtonsTurnOff{false, true};

}  // namespace hvxtest::contract::controls
