// DDS textures: DXT1-compressed, or uncompressed 32-bit blue, green, red,
// alpha. Files whose pixel format has no alpha bit are opaque.
#pragma once

#include <cstddef>
#include <cstdint>

#include <halvex/textures.h>

extern "C" {
// 5:6:5 colour widened to 8 bits per channel by c x 255 / max.
void color565_to_rgb(uint16_t colour, uint8_t rgb[3]);
// Decodes the 8-byte block covering pixels from (x, y) into the RGBA
// image; pixels outside the image are not written.
void dxt1_decode_block(const uint8_t* block, uint8_t* image, int32_t width, int32_t height,
                       int32_t x, int32_t y);
// The RGBA image (see texture_image.h) with its size, or null (sizes
// untouched) for a file it cannot read whole.
uint8_t* hvx3d_load_dds_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
}
