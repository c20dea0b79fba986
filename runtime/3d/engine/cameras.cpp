// Cameras: a position and three angles, pointed, moved and turned.
#include <halvex/engine3d.h>

#include <cmath>

#include "3d/engine/camera_view.h"
#include "3d/engine/tables.h"

namespace {

constexpr float initial_back_plane = 500.0f;

// Points the camera along d; a vector too short to have a direction leaves
// yaw and pitch alone.
void point_along(hvx3d_camera* camera, float dx, float dy, float dz) {
  const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (length >= 1e-6f) {
    camera->yaw = std::atan2(-dx / length, -dz / length);
    camera->pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, -dy / length)));
  }
  camera->roll = 0.0f;
}

}  // namespace

extern "C" {

int32_t C3DCamera_Create(int32_t* variable, const void* screen) {
  if (!variable) return -1;
  const int32_t handle = hvx3d_alloc(g_cam);
  if (handle == 0) return -1;
  hvx3d_camera* camera = &g_cam[handle];
  camera->screen = hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen);
  camera->back_plane = initial_back_plane;
  camera->public_position = hvx3d_camera_vector(handle);
  hvx3d_sync_cam_pos(camera);
  *variable = handle;
  return 0;
}

int32_t C3DCamera_Position(int32_t* variable, int32_t x, int32_t y, int32_t z) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  camera->x = static_cast<float>(x);
  camera->y = static_cast<float>(y);
  camera->z = static_cast<float>(z);
  hvx3d_sync_cam_pos(camera);
  return 0;
}

int32_t C3DCamera_Orient(int32_t* variable, int32_t dx, int32_t dy, int32_t dz) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  point_along(camera, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dz));
  return 0;
}

int32_t C3DCamera_LookAt(int32_t* variable, int32_t x, int32_t y, int32_t z) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  point_along(camera, static_cast<float>(x) - camera->x, static_cast<float>(y) - camera->y,
              static_cast<float>(z) - camera->z);
  return 0;
}

int32_t C3DCamera_SetBackPlane(int32_t* variable, int32_t distance) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  camera->back_plane = static_cast<float>(distance);
  return 0;
}

int32_t C3DCamera_Move(int32_t* variable, double sideways, double forward) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  const auto a = static_cast<float>(sideways);
  const auto b = static_cast<float>(forward);
  const float c = std::cos(camera->yaw);
  const float s = std::sin(camera->yaw);
  camera->x = camera->x - a * c - b * s;
  camera->z = camera->z + a * s - b * c;
  hvx3d_sync_cam_pos(camera);
  return 0;
}

int32_t C3DCamera_Rotate(int32_t* variable, double yaw, double pitch, double roll) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return -1;
  camera->yaw += static_cast<float>(yaw);
  camera->pitch += static_cast<float>(pitch);
  camera->roll += static_cast<float>(roll);
  return 0;
}

float* C3DCamera_GetPosition(int32_t* variable) {
  hvx3d_camera* camera = hvx3d_cam_get(variable);
  if (!camera) return nullptr;
  hvx3d_sync_cam_pos(camera);
  return camera->public_position;
}

}  // extern "C"
