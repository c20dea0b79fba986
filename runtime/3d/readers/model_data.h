// Triangle geometry as the readers produce it and a mesh takes it over:
// three floats of position and three of colour per vertex, three vertex
// numbers per triangle, and the box around the positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct hvx3d_rgb {
  float r, g, b;
};

struct hvx3d_model {
  std::vector<float> positions;
  std::vector<float> colours;
  std::vector<uint32_t> indices;
  float min[3] = {0, 0, 0};
  float max[3] = {0, 0, 0};
};

// Colours the loaders give their vertices.
inline constexpr hvx3d_rgb kHvx3dColour3ds = {0.55f, 0.65f, 0.45f};
inline constexpr hvx3d_rgb kHvx3dColourX = {0.86f, 0.70f, 0.52f};

size_t hvx3d_model_vertex_count(const hvx3d_model& model);
void hvx3d_model_clear(hvx3d_model* model);
void hvx3d_model_push_vertex(hvx3d_model* model, float x, float y, float z, hvx3d_rgb colour);
// The box of all positions; all zeros when there are none.
void hvx3d_model_compute_bounds(hvx3d_model* model);
