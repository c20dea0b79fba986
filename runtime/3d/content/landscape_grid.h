// Landscape geometry: a height-field grid from a height map, coloured from
// a colour map of the same size, and the terrain height under a point.
#pragma once

#include <cstdint>

#include "3d/readers/model_data.h"

struct hvx3d_map {
  const uint8_t* rgb;  // top row first, three bytes a pixel; null for none
  int32_t width, height;
};

struct hvx3d_grid_scale {
  float cell_x, cell_z, height;
};

// Vertex (row r, column c) is number r W + c at (c cell_x, L height,
// r cell_z); two triangles a cell. The colour map is used only when its
// size is the height map's. False when the height map is too small.
bool hvx3d_build_landscape(hvx3d_map heights, hvx3d_map colours, hvx3d_grid_scale scale,
                           hvx3d_model* model);

// True with the terrain height at grid coordinates (u, v) (columns, rows,
// fractions allowed), bilinear between the four surrounding vertices of a
// grid's positions (three floats a vertex); false for points off the grid
// (its last row and column included), NaN, or a grid larger than the
// vertices.
bool hvx3d_landscape_height(const float* positions, size_t vertex_count, int32_t columns,
                            int32_t rows, float u, float v, float* height);
