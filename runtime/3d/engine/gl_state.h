// Fixed OpenGL state and matrix saves shared by the screen calls.
#pragma once

#include "3d/engine/tables.h"

// The state every screen starts with: depth test, light 0, colour material.
void hvx3d_platform_init_gl_state();

// Saves both matrices and loads pixels with the origin at the top-left.
void hvx3d_push_pixel_projection(const hvx3d_screen* screen);
// Restores the modelview and then the projection matrix; leaves the matrix
// mode at modelview.
void hvx3d_pop_pixel_projection();
