// TGA files of any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "3d/readers/texture_tga.h"

// Feeds the input to the TGA reader and traps when a returned image's last byte, its final alpha,
// isn't 255.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t width = 0, height = 0;
  uint8_t* image = hvx3d_load_tga_rgba(data, size, &width, &height);
  if (image && image[4 * static_cast<size_t>(width) * height - 1] != 255) __builtin_trap();
  std::free(image);
  return 0;
}
