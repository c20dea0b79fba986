// The decoded form of a texture file: width x height pixels of four bytes
// red, green, blue, alpha, row 0 at the top, in a block from malloc that
// the caller frees after upload.
#pragma once

#include <cstdint>

// Largest width and height a texture file may give.
inline constexpr uint32_t kHvx3dMaxTextureSide = 4096;

// A zeroed image block; null when the sides are out of range or memory is short.
uint8_t* hvx3d_alloc_rgba(uint32_t width, uint32_t height);
