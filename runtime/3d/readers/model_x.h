// Text DirectX mesh files: the first mesh data object (named or not;
// template declarations are skipped) gives its vertices and its faces,
// fanned into triangles. Normals, texture coordinates and materials are
// not read.
#pragma once

#include <cstddef>

#include "3d/readers/model_data.h"

// True with at least one triangle; false, the geometry empty, when the
// text holds no mesh or its mesh cannot be read whole.
bool hvx3d_read_x(const char* text, size_t size, hvx3d_model* model);
