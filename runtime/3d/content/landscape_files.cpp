#include "3d/content/landscape_files.h"

#include <cstdlib>
#include <vector>

#include "3d/readers/file_bytes.h"
#include "3d/readers/heightmap_bmp.h"

namespace {

// The map's pixels (free them), or null.
uint8_t* read_map(const char* path, int32_t* width, int32_t* height) {
  std::vector<uint8_t> bytes;
  if (!path || !hvx3d_read_file(path, &bytes)) return nullptr;
  return hvx3d_read_bmp_rgb(bytes.data(), bytes.size(), width, height);
}

}  // namespace

bool hvx3d_landscape_from_files(const char* height_map, const char* colour_map,
                                hvx3d_grid_scale scale, hvx3d_model* model, int32_t* columns,
                                int32_t* rows) {
  hvx3d_map heights{}, colours{};
  uint8_t* height_rgb = read_map(height_map, &heights.width, &heights.height);
  if (!height_rgb) return false;
  uint8_t* colour_rgb = read_map(colour_map, &colours.width, &colours.height);
  heights.rgb = height_rgb;
  colours.rgb = colour_rgb;
  const bool built = hvx3d_build_landscape(heights, colours, scale, model);
  std::free(height_rgb);
  std::free(colour_rgb);
  *columns = heights.width;
  *rows = heights.height;
  return built;
}
