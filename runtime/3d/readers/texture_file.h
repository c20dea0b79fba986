// A texture file decoded by the reader its extension names (".dds" or
// ".tga", in any case), ready for upload.
#pragma once

#include <cstdint>

// The RGBA image (see texture_image.h) with its size, or null for a file
// that cannot be read, has another extension or cannot be decoded.
uint8_t* hvx3d_decode_texture_file(const char* path, int32_t* width, int32_t* height);
