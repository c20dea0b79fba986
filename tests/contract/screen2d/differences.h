// Where the two back ends' 2D screens are meant to differ, each named once.
#pragma once

#include <cstdint>

#include "contract/backend.h"

namespace hvxtest::contract::screen2d {

// ATTACHSCREEN answers 1/0 on GTK and 0/-1 on Win32.
inline constexpr Differs<int32_t> kAttachSucceeded{1, 0};
inline constexpr Differs<int32_t> kAttachFailed{0, -1};

// The overlay text of WriteText: white on GTK, RGB(230, 230, 230) on Win32.
inline constexpr Differs<uint32_t> kOverlayTextColour{0xFFFFFF, 0xE6E6E6};

// Win32 stores a sprite's velocity; GTK sprites have none and answer 0.
inline constexpr Differs<bool> kSpriteVelocityKept{false, true};

// Win32 shrinks collision boxes wider and taller than 4 pixels by 2 on
// every side; GTK tests the sprites' whole boxes.
inline constexpr Differs<bool> kCollisionBoxesShrink{false, true};

}  // namespace hvxtest::contract::screen2d
