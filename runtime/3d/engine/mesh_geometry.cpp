// Geometry arrays and the buffers-to-geometry rebuild.
#include "3d/engine/mesh_geometry.h"

#include <cstdlib>
#include <cstring>

#include "3d/engine/mesh.h"

namespace {

// Positions, colours and indices together stay within what a program's
// integers can address.
constexpr int64_t largest_geometry_bytes = int64_t{1} << 31;
constexpr int64_t bytes_per_vertex = 2 * 3 * sizeof(float);
constexpr int64_t bytes_per_index = sizeof(uint32_t);
constexpr uint64_t stride_with_colour = 28;

template <typename T>
T* block_of(int64_t count) {
  return static_cast<T*>(std::malloc(static_cast<std::size_t>(count) * sizeof(T)));
}

float colour_byte(uint32_t word, int shift) {
  return static_cast<float>((word >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

bool hvx3d_geometry_alloc(hvx3d_geometry* geometry, int64_t vertices, int64_t indices,
                          bool with_colours) {
  hvx3d_geometry_free(geometry);
  if (vertices <= 0 || indices <= 0) return false;
  if (vertices > largest_geometry_bytes / bytes_per_vertex ||
      indices > largest_geometry_bytes / bytes_per_index ||
      vertices * bytes_per_vertex + indices * bytes_per_index > largest_geometry_bytes) {
    return false;
  }
  geometry->positions = block_of<float>(vertices * 3);
  geometry->colours = with_colours ? block_of<float>(vertices * 3) : nullptr;
  geometry->indices = block_of<uint32_t>(indices);
  if (!geometry->positions || !geometry->indices || (with_colours && !geometry->colours)) {
    hvx3d_geometry_free(geometry);
    return false;
  }
  geometry->vertex_count = static_cast<int32_t>(vertices);
  geometry->index_count = static_cast<int32_t>(indices);
  return true;
}

void hvx3d_geometry_free(hvx3d_geometry* geometry) {
  std::free(geometry->positions);
  std::free(geometry->colours);
  std::free(geometry->indices);
  *geometry = hvx3d_geometry{};
}

void hvx3d_geometry_bounds(hvx3d_geometry* geometry) {
  for (int axis = 0; axis < 3; ++axis) {
    geometry->bounds_min[axis] = 0.0f;
    geometry->bounds_max[axis] = 0.0f;
  }
  for (int32_t v = 0; v < geometry->vertex_count; ++v) {
    const float* p = geometry->positions + 3 * v;
    for (int axis = 0; axis < 3; ++axis) {
      if (v == 0 || p[axis] < geometry->bounds_min[axis]) geometry->bounds_min[axis] = p[axis];
      if (v == 0 || p[axis] > geometry->bounds_max[axis]) geometry->bounds_max[axis] = p[axis];
    }
  }
}

bool hvx3d_geometry_due(const hvx3d_mesh* mesh) {
  if (!mesh->vertex_buffer || !mesh->index_buffer) return false;
  return mesh->buffers_changed || mesh->geometry.vertex_count == 0;
}

void hvx3d_geometry_from_buffers(hvx3d_mesh* mesh) {
  const uint64_t stride = hvx3d_mesh_stride(mesh);
  if (mesh->buffer_vertex_count <= 0 || mesh->buffer_index_count <= 0) return;
  if (stride < stride_with_colour) return;
  hvx3d_geometry* geometry = &mesh->geometry;
  if (!hvx3d_geometry_alloc(geometry, mesh->buffer_vertex_count, mesh->buffer_index_count, true)) {
    return;
  }
  for (int32_t v = 0; v < geometry->vertex_count; ++v) {
    const uint8_t* vertex = mesh->vertex_buffer + stride * static_cast<uint64_t>(v);
    std::memcpy(geometry->positions + 3 * v, vertex, 3 * sizeof(float));
    uint32_t word;
    std::memcpy(&word, vertex + 24, sizeof word);
    float* colour = geometry->colours + 3 * v;
    colour[0] = colour_byte(word, 0);
    colour[1] = colour_byte(word, 8);
    colour[2] = colour_byte(word, 16);
  }
  for (int32_t i = 0; i < geometry->index_count; ++i) geometry->indices[i] = mesh->index_buffer[i];
  hvx3d_geometry_bounds(geometry);
  mesh->use_vertex_colours = 1;
  mesh->buffers_changed = 0;
}
