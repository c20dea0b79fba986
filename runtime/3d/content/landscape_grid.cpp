#include "3d/content/landscape_grid.h"

#include <cmath>

namespace {

float luminance(const uint8_t* rgb) {
  return (0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]) / 255.0f;
}

}  // namespace

bool hvx3d_build_landscape(hvx3d_map heights, hvx3d_map colours, hvx3d_grid_scale scale,
                           hvx3d_model* model) {
  hvx3d_model_clear(model);
  const int32_t w = heights.width, h = heights.height;
  if (!heights.rgb || w < 2 || h < 2) return false;
  const bool coloured = colours.rgb && colours.width == w && colours.height == h;
  const size_t count = static_cast<size_t>(w) * h;
  model->positions.reserve(3 * count);
  model->colours.reserve(3 * count);
  for (size_t i = 0; i < count; ++i) {
    const float l = luminance(heights.rgb + 3 * i);
    const auto r = static_cast<float>(i / w), c = static_cast<float>(i % w);
    const uint8_t* own = coloured ? colours.rgb + 3 * i : nullptr;
    const hvx3d_rgb colour = own ? hvx3d_rgb{own[0] / 255.0f, own[1] / 255.0f, own[2] / 255.0f}
                                 : hvx3d_rgb{0.35f + 0.25f * l, 0.45f + 0.2f * l, 0.25f};
    hvx3d_model_push_vertex(model, c * scale.cell_x, l * scale.height, r * scale.cell_z, colour);
  }
  model->indices.reserve(6 * static_cast<size_t>(w - 1) * (h - 1));
  for (int32_t r = 0; r + 1 < h; ++r) {
    for (int32_t c = 0; c + 1 < w; ++c) {
      const auto i = static_cast<uint32_t>(r * w + c), uw = static_cast<uint32_t>(w);
      model->indices.insert(model->indices.end(), {i, i + uw, i + 1, i + 1, i + uw, i + uw + 1});
    }
  }
  hvx3d_model_compute_bounds(model);
  return true;
}

bool hvx3d_landscape_height(const float* positions, size_t vertex_count, int32_t columns,
                            int32_t rows, float u, float v, float* height) {
  if (!positions || columns < 2 || rows < 2 ||
      vertex_count < static_cast<size_t>(columns) * static_cast<size_t>(rows))
    return false;
  // Written so that NaN fails every test.
  if (!(u >= 0 && v >= 0 && u < columns - 1 && v < rows - 1)) return false;
  const auto c = static_cast<int32_t>(std::floor(u)), r = static_cast<int32_t>(std::floor(v));
  const float fu = u - c, fv = v - r;
  const auto y = [&](int32_t row, int32_t column) {
    return positions[3 * (static_cast<size_t>(row) * columns + column) + 1];
  };
  *height = y(r, c) * (1 - fu) * (1 - fv) + y(r, c + 1) * fu * (1 - fv) +
            y(r + 1, c) * (1 - fu) * fv + y(r + 1, c + 1) * fu * fv;
  return true;
}
