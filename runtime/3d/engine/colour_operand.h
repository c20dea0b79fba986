// The RGBA colour argument of the screen calls: four bytes the program
// points at, read only when they are all readable.
#pragma once

#include <array>

using hvx3d_rgba = std::array<unsigned char, 4>;

// The four bytes at colour; false when colour is null or any byte of them
// cannot be read.
bool hvx3d_read_colour(const void* colour, hvx3d_rgba* bytes);
