// BMP maps of any bytes, made into a landscape and sampled at its middle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "3d/readers/heightmap_bmp.h"
#include "3d/content/landscape_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t width = 0, height = 0;
  uint8_t* rgb = hvx3d_read_bmp_rgb(data, size, &width, &height);
  if (!rgb) return 0;
  hvx3d_model land;
  if (!hvx3d_build_landscape({rgb, width, height}, {rgb, width, height}, {1, 1, 10}, &land))
    __builtin_trap();
  float terrain;
  if (!hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), width, height, (width - 1) / 2.0f, (height - 1) / 2.0f,
                              &terrain))
    __builtin_trap();
  std::free(rgb);
  return 0;
}
