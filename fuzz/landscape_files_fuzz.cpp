// Landscapes from two files: the height map is as long as its BMP header
// says (bytes 2 to 5), the colour map is what follows, so that maps of
// different sizes meet. A landscape is built from exactly the maps the
// bytes hold, and takes the colour map's colours only when its size is the
// height map's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "3d/readers/heightmap_bmp.h"
#include "3d/content/landscape_files.h"

namespace {

struct InputFile {
  const std::string path;
  ~InputFile() { std::remove(path.c_str()); }
};

const InputFile& input_file(const char* role) {
  static const InputFile heights{"/tmp/halvex-fuzz-" + std::to_string(getpid()) + "-heights.bmp"};
  static const InputFile colours{"/tmp/halvex-fuzz-" + std::to_string(getpid()) + "-colours.bmp"};
  return role[0] == 'h' ? heights : colours;
}

bool write_file(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && written;
}

size_t height_map_length(const uint8_t* data, size_t size) {
  if (size < 6) return size;
  const size_t said = data[2] | data[3] << 8 | data[4] << 16 | static_cast<size_t>(data[5]) << 24;
  return said < size ? said : size;
}

// The sizes come first: they are set while rgb is made.
struct decoded {
  int32_t width = 0, height = 0;
  uint8_t* rgb = nullptr;
  decoded(const uint8_t* data, size_t size)
      : rgb(hvx3d_read_bmp_rgb(data, size, &width, &height)) {}
  ~decoded() { std::free(rgb); }
};

void check_colours(const hvx3d_model& land, const decoded& colours, size_t vertices) {
  for (size_t i = 0; i < 3 * vertices; ++i) {
    if (land.colours[i] != colours.rgb[i] / 255.0f) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t split = height_map_length(data, size);
  const std::string& heights_path = input_file("heights").path;
  const std::string& colours_path = input_file("colours").path;
  if (!write_file(heights_path, data, split)) return 0;
  const bool coloured = split < size && write_file(colours_path, data + split, size - split);
  hvx3d_model land;
  int32_t columns = -1, rows = -1;
  const bool built = hvx3d_landscape_from_files(
      heights_path.c_str(), coloured ? colours_path.c_str() : nullptr, {1, 1, 10}, &land, &columns,
      &rows);
  const decoded heights(data, split);
  if (built != (heights.rgb != nullptr)) __builtin_trap();
  if (!built) return 0;
  if (columns != heights.width || rows != heights.height) __builtin_trap();
  const size_t vertices = hvx3d_model_vertex_count(land);
  if (vertices != static_cast<size_t>(columns) * rows || land.colours.size() != 3 * vertices ||
      land.indices.size() != 6 * static_cast<size_t>(columns - 1) * (rows - 1)) {
    __builtin_trap();
  }
  for (uint32_t index : land.indices) {
    if (index >= vertices) __builtin_trap();
  }
  if (!coloured) return 0;
  const decoded colours(data + split, size - split);
  if (colours.rgb && colours.width == columns && colours.height == rows) {
    check_colours(land, colours, vertices);
  }
  return 0;
}
