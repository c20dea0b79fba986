// Landscapes: height-field meshes from BMP maps, with a collision test that
// reads the terrain height under a point.
#include <halvex/engine3d.h>
#include <halvex/scene3d.h>

#include "3d/content/landscape_files.h"
#include "3d/content/landscape_grid.h"
#include "3d/engine/mesh.h"
#include "3d/content/model_geometry.h"
#include "3d/engine/tables.h"

namespace {

float positive_or_one(double value) { return value > 0 ? static_cast<float>(value) : 1.0f; }

}  // namespace

extern "C" {

int32_t C3DLandscape_Load(int32_t* variable, const void* screen, const char* height_map, int32_t,
                          const char* colour_map, double cell_x, double cell_z,
                          double height_scale) {
  if (!variable) return -1;
  const hvx3d_grid_scale scale{positive_or_one(cell_x), positive_or_one(cell_z),
                               positive_or_one(height_scale)};
  hvx3d_model model;
  int32_t columns = 0, rows = 0;
  if (!hvx3d_landscape_from_files(height_map, colour_map, scale, &model, &columns, &rows)) {
    return -1;
  }
  hvx3d_mesh* mesh = hvx3d_mesh_begin(variable, hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen));
  if (!mesh) return -1;
  mesh->use_vertex_colours = 1;
  mesh->grid_columns = columns;
  mesh->grid_rows = rows;
  mesh->cell_size_x = scale.cell_x;
  mesh->cell_size_z = scale.cell_z;
  return hvx3d_mesh_finish(variable, mesh, hvx3d_geometry_from_model(&mesh->geometry, model));
}

int32_t C3DLandscape_Position(int32_t* variable, int32_t x, double y, int32_t z) {
  return C3DMesh_Position(variable, x, y, z);
}

int32_t C3DLandscape_InitCollision(int32_t* variable, int32_t enabled) {
  return C3DMesh_InitCollision(variable, enabled);
}

int32_t C3DLandscape_SphereCollided(int32_t* variable, const float* position, double radius) {
  const hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh || !mesh->collision || !position || !(mesh->cell_size_x > 0) ||
      !(mesh->cell_size_z > 0) || mesh->geometry.vertex_count <= 0) {
    return 0;
  }
  const float u = (position[0] - mesh->position[0]) / mesh->cell_size_x;
  const float v = (position[2] - mesh->position[2]) / mesh->cell_size_z;
  float terrain = 0.0f;
  if (!hvx3d_landscape_height(mesh->geometry.positions,
                              static_cast<size_t>(mesh->geometry.vertex_count), mesh->grid_columns,
                              mesh->grid_rows, u, v, &terrain)) {
    return 0;
  }
  return terrain + static_cast<float>(radius) > position[1] - mesh->position[1] ? 1 : 0;
}

}  // extern "C"
