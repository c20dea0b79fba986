#include "3d/readers/texture_image.h"

#include <cstdlib>

uint8_t* hvx3d_alloc_rgba(uint32_t width, uint32_t height) {
  if (width < 1 || height < 1 || width > kHvx3dMaxTextureSide || height > kHvx3dMaxTextureSide)
    return nullptr;
  return static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * height, 4));
}
