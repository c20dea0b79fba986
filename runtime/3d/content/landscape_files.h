// Landscape geometry from a height map file and a colour map file.
#pragma once

#include <cstdint>

#include "3d/content/landscape_grid.h"

// The grid of the height map (columns x rows in *columns, *rows), coloured
// from the colour map when it is read and of the same size; false when the
// height map cannot be read or is too small. Null colour map: none.
bool hvx3d_landscape_from_files(const char* height_map, const char* colour_map,
                                hvx3d_grid_scale scale, hvx3d_model* model, int32_t* columns,
                                int32_t* rows);
