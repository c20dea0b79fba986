// TGA textures: uncompressed true-colour 24-bit files, rows stored bottom-up.
#pragma once

#include <cstddef>
#include <cstdint>

#include <halvex/textures.h>

extern "C" {
// The RGBA image (see texture_image.h) with its size, or null (sizes
// untouched) for a file it cannot read whole.
uint8_t* hvx3d_load_tga_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
}
