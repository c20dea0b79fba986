// Whether a BMP file holds all the pixel bytes its headers promise, so that
// a truncated file is refused before a loader pads it out.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kHvx2dBmpHeadBytes = 54;

enum class hvx_2d_bmp_check { not_bmp, complete, incomplete };

// head: the file's first bytes (up to kHvx2dBmpHeadBytes); file_size: all of it.
hvx_2d_bmp_check hvx_2d_check_bmp(const uint8_t* head, std::size_t head_size, uint64_t file_size);
