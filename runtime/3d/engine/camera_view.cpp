// Projection and view of a camera, loaded when a scene begins.
#include "3d/engine/camera_view.h"

#include "3d/engine/gl.h"

namespace {

constexpr double focal = 1.7320508075688774;  // 1 / tan 30 degrees: 60 degrees high
constexpr double near_plane = 0.1;
constexpr double default_far = 500.0;
constexpr double degrees_per_radian = 180.0 / 3.14159265358979323846;

double aspect_of(int32_t width, int32_t height) {
  if (height <= 0) return 1.0;
  const double aspect = static_cast<double>(width) / height;
  return aspect <= 1e-9 ? 1.0 : aspect;
}

}  // namespace

void hvx3d_projection_matrix(const hvx3d_camera* camera, int32_t width, int32_t height,
                             double matrix[16]) {
  const double far_plane = camera->back_plane > 1.0f ? camera->back_plane : default_far;
  for (int i = 0; i < 16; ++i) matrix[i] = 0.0;
  matrix[0] = focal / aspect_of(width, height);
  matrix[5] = focal;
  matrix[10] = (far_plane + near_plane) / (near_plane - far_plane);
  matrix[11] = -1.0;
  matrix[14] = 2.0 * far_plane * near_plane / (near_plane - far_plane);
}

// The view turns by -yaw, so that it looks along the camera's forward
// direction (-sin yaw, -cos yaw) that pointing and moving use.
void hvx3d_apply_camera(const hvx3d_camera* camera, int32_t width, int32_t height) {
  double matrix[16];
  hvx3d_projection_matrix(camera, width, height, matrix);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(matrix);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotated(camera->pitch * degrees_per_radian, 1.0, 0.0, 0.0);
  glRotated(-camera->yaw * degrees_per_radian, 0.0, 1.0, 0.0);
  glRotated(camera->roll * degrees_per_radian, 0.0, 0.0, 1.0);
  glTranslated(-camera->x, -camera->y, -camera->z);
}
