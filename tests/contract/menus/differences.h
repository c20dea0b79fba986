// Where the two back ends' menus are meant to differ, each named once.
#pragma once

#include <cstdint>

#include "contract/backend.h"

namespace hvxtest::contract::menus {

// Native menu picks carry 16 bits, sign-extended: 40000 arrives as -25536.
inline constexpr Differs<int32_t> kPickOf40000{40000, 40000 - 65536};

// A second BEGINMENU block appends to the GTK bar; the native bar is rebuilt.
inline constexpr Differs<bool> kSecondBlockAppends{true, false};

// ENDMENU forgets the block's window on GTK; the native menus keep it.
inline constexpr Differs<bool> kEndMenuClearsTheTarget{true, false};

// GTK reports bad statements on stderr and refuses null texts; the native
// menus are silent and take a null text as "".
inline constexpr Differs<bool> kStatementsReport{true, false};

}  // namespace hvxtest::contract::menus
