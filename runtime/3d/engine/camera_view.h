// Turning a camera into the OpenGL projection and view.
#pragma once

#include "3d/engine/tables.h"

// The perspective matrix, column-major, for a screen of width x height.
void hvx3d_projection_matrix(const hvx3d_camera* camera, int32_t width, int32_t height,
                             double matrix[16]);
// Loads the projection and the view of the camera.
void hvx3d_apply_camera(const hvx3d_camera* camera, int32_t width, int32_t height);

// The public position vector of camera `handle`, and the refresh of it.
float* hvx3d_camera_vector(int32_t handle);
void hvx3d_sync_cam_pos(hvx3d_camera* camera);
