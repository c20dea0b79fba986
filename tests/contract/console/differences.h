// Where the two back ends' consoles are meant to differ, each named once.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::console {

// A Windows program alone on the console it was given waits for a key at
// exit, so that its last output can be read; a terminal stays open anyway.
inline constexpr Differs<bool> kPausesAtExitAloneOnItsConsole{false, true};

// In a Linux session a PRINT item that leaves its line unfinished erases the
// rest of that line, what an earlier screen showed there.
inline constexpr Differs<bool> kUnfinishedItemErasesRestOfLine{true, false};

// Asked for (HVX_CP437_UTF8=1), Linux writes code page 437 text as UTF-8
// wherever it goes; Windows only to a console, as wide characters.
inline constexpr Differs<bool> kTranslatesForAPipeWhenAsked{true, false};

}  // namespace hvxtest::contract::console
