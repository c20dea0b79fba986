// The mesh record: what a mesh (or landscape) holds, shared by the builders,
// the buffers, the file readers and the drawing.
//
// Geometry is what gets drawn. Its three arrays are heap blocks (malloc) the
// mesh owns: `positions` has three floats per vertex, `colours` three floats
// 0..1 per vertex (may be null), `indices` three vertex numbers per
// triangle. A reader fills it through hvx3d_geometry_alloc and then
// hvx3d_geometry_bounds (mesh_geometry.h).
//
// The vertex and index buffers are the program's view: low-address mappings
// it locks, writes through a raw address and unlocks. Each vertex starts with
// position (bytes 0-11), normal (12-23), colour word (24-27, red in the low
// byte) and, when the stride allows, u and v (28-35); indices are 16-bit.
// An unlock sets `buffers_changed`, and the next draw rebuilds the geometry
// from the buffers.
#pragma once

#include <cstdint>

struct hvx3d_geometry {
  float* positions;
  float* colours;
  uint32_t* indices;
  int32_t vertex_count;
  int32_t index_count;
  float bounds_min[3];
  float bounds_max[3];
};

inline constexpr int hvx3d_max_children = 8;

struct hvx3d_mesh {
  int32_t in_use;
  int32_t screen;
  float position[3];
  float rotation[3];  // radians about X, Y, Z
  float scale[3];     // all three 0 means 1, 1, 1
  int32_t lighting;
  int32_t use_vertex_colours;
  int32_t collision;
  hvx3d_geometry geometry;
  uint8_t* vertex_buffer;
  uint16_t* index_buffer;
  int32_t buffer_vertex_count;
  int32_t buffer_index_count;
  uint64_t vertex_buffer_bytes;  // size of the mapping, whole pages
  uint64_t index_buffer_bytes;
  uint64_t vertex_stride;  // a stored 0 counts as 48
  int32_t buffers_changed;
  int32_t child_count;
  int32_t children[hvx3d_max_children];
  // Landscape grid.
  int32_t grid_columns;
  int32_t grid_rows;
  float cell_size_x;
  float cell_size_z;
};
