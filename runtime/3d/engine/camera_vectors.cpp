// Public position vectors: three floats per camera that the program reads
// through an address it keeps in a 32-bit integer. All cameras share one
// low page, each at its own number; without the page they share a static
// array laid out alike.
#include "3d/engine/camera_view.h"
#include "3d/engine/low_memory.h"

namespace {

using vector3 = float[3];
static_assert(sizeof(vector3) * hvx3d_table_size <= hvx3d_page_bytes);

vector3 fallback_vectors[hvx3d_table_size];

vector3* vectors() {
  static vector3* page = static_cast<vector3*>(hvx3d_mmap_vec3_low32());
  return page ? page : fallback_vectors;
}

}  // namespace

float* hvx3d_camera_vector(int32_t handle) { return vectors()[handle]; }

void hvx3d_sync_cam_pos(hvx3d_camera* camera) {
  float* vector = camera->public_position;
  vector[0] = camera->x;
  vector[1] = camera->y;
  vector[2] = camera->z;
}
