// What the X window system holds: positions and sizes are 16-bit numbers
// there, and GTK and pixman misbehave on anything beyond.
#pragma once

#include <algorithm>
#include <cstdint>

constexpr int64_t HVX_GTK_COORD_LIMIT = 32767;

// Taken in 64 bits so that offsets added to a program's value cannot
// overflow before the clamp.
inline int hvx_gtk_clamp_coord(int64_t value) {
  return static_cast<int>(std::clamp(value, -HVX_GTK_COORD_LIMIT, HVX_GTK_COORD_LIMIT));
}
