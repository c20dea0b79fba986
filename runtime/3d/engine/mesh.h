// What the mesh entry points share: creation into a variable, buffers,
// release and drawing.
#pragma once

#include <cstdint>

#include "3d/engine/mesh_record.h"

// Stride from the program's format flags.
uint64_t hvx3d_stride_from_flags(int32_t flags);
// The stride a mesh's buffers use (a stored 0 counts as 48).
uint64_t hvx3d_mesh_stride(const hvx3d_mesh* mesh);

// Releases the live mesh the variable names (with its children) and takes a
// new entry for `screen`; the new entry, or null (variable then 0 or as it
// was) when the table is full or the variable is null.
hvx3d_mesh* hvx3d_mesh_begin(int32_t* variable, int32_t screen);
// Finishes a creation: stores the handle, or frees the entry on failure.
int32_t hvx3d_mesh_finish(int32_t* variable, hvx3d_mesh* mesh, bool made);

// Zero-filled buffers for the counts (refused at 0 or less, or beyond 2 GiB).
bool hvx3d_mesh_make_buffers(hvx3d_mesh* mesh, int32_t vertices, int32_t indices,
                             uint64_t stride);
// Releases the mesh and its live children (not theirs).
void hvx3d_mesh_release(hvx3d_mesh* mesh);

// Draws the mesh with its own transform, then each live child with its own.
void hvx3d_mesh_draw_with_children(hvx3d_mesh* mesh);
