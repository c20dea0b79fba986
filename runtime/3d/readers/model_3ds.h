// 3DS chunk files. A file that begins with a main chunk (0x4D4D) whose
// length is the file size is read in the format's own layout, lengths
// counting their 6-byte header, every triangle object appended. Any other
// file is read in the short layout: lengths count the bytes after the
// header, and each vertex or face list replaces the one before.
#pragma once

#include <cstddef>
#include <cstdint>

#include "3d/readers/model_data.h"

// True with vertices and triangles read; false (the caller shows the
// park) when the bytes hold none.
bool hvx3d_read_3ds(const uint8_t* data, size_t size, hvx3d_model* model);
