#include "3d/content/model_geometry.h"

#include <cstring>

#include "3d/engine/mesh_geometry.h"

bool hvx3d_geometry_from_model(hvx3d_geometry* geometry, const hvx3d_model& model) {
  const auto vertices = static_cast<int64_t>(hvx3d_model_vertex_count(model));
  const auto indices = static_cast<int64_t>(model.indices.size());
  if (!hvx3d_geometry_alloc(geometry, vertices, indices, true)) return false;
  std::memcpy(geometry->positions, model.positions.data(), model.positions.size() * sizeof(float));
  std::memcpy(geometry->colours, model.colours.data(), model.colours.size() * sizeof(float));
  std::memcpy(geometry->indices, model.indices.data(), model.indices.size() * sizeof(uint32_t));
  std::memcpy(geometry->bounds_min, model.min, sizeof model.min);
  std::memcpy(geometry->bounds_max, model.max, sizeof model.max);
  return true;
}
