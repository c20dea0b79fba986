// The drawn copy of a mesh's triangles, and its rebuild from the buffers.
#pragma once

#include <cstdint>

#include "3d/engine/mesh_record.h"

// Replaces the geometry with arrays for `vertices` and `indices` (colours
// too when asked), contents undefined; false, with the geometry empty, when
// the counts are not above 0, too large to hold, or memory is short.
bool hvx3d_geometry_alloc(hvx3d_geometry* geometry, int64_t vertices, int64_t indices,
                          bool with_colours);
void hvx3d_geometry_free(hvx3d_geometry* geometry);
// Recomputes the bounding box from the positions.
void hvx3d_geometry_bounds(hvx3d_geometry* geometry);

// Whether the next draw must rebuild the geometry from the buffers.
bool hvx3d_geometry_due(const hvx3d_mesh* mesh);
// Rebuilds it: positions, colour words as floats, indices widened.
void hvx3d_geometry_from_buffers(hvx3d_mesh* mesh);
