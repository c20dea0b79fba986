// The demonstration scene shown when a 3DS model cannot be read: a ground
// square with a path, four posts and a bench.
#pragma once

#include "3d/readers/model_data.h"

// Replaces the geometry with the park (38 triangles, 114 vertices).
void hvx3d_build_park(hvx3d_model* model);
