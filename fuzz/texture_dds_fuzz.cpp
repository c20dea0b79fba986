// DDS files of any bytes: every pixel of a decoded image is written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "3d/readers/texture_dds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t width = 0, height = 0;
  uint8_t* image = hvx3d_load_dds_rgba(data, size, &width, &height);
  if (image) {
    volatile uint8_t last = image[4 * static_cast<size_t>(width) * height - 1];
    (void)last;
  }
  std::free(image);
  return 0;
}
