// Hands geometry read from a file to a mesh.
#pragma once

#include "3d/engine/mesh_record.h"
#include "3d/readers/model_data.h"

// Replaces the mesh geometry with a copy of the model's; false, with the
// geometry empty, when the model has no triangles or memory is short.
bool hvx3d_geometry_from_model(hvx3d_geometry* geometry, const hvx3d_model& model);
