// 24-bit bottom-up BMP pictures, the height and colour maps of landscapes.
#pragma once

#include <cstddef>
#include <cstdint>

// Largest and smallest width and height of a map.
inline constexpr int32_t kHvx3dMinMapSide = 2;
inline constexpr int32_t kHvx3dMaxMapSide = 1024;

// width x height pixels of red, green, blue, top row first, in a block from
// malloc; null (sizes untouched) when the file is not such a picture or is
// short of its rows.
uint8_t* hvx3d_read_bmp_rgb(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
