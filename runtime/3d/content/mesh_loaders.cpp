// Meshes from model files: 3DS (the park when it cannot be read) and text X.
#include <halvex/scene3d.h>
#include <halvex/system.h>

#include <vector>

#include "3d/readers/file_bytes.h"
#include "3d/engine/mesh.h"
#include "3d/readers/model_3ds.h"
#include "3d/content/model_geometry.h"
#include "3d/content/model_park.h"
#include "3d/readers/model_x.h"
#include "3d/engine/tables.h"

namespace {

// The model in a new mesh of the variable, vertex colours as given.
int32_t store_model(int32_t* variable, const void* screen, const hvx3d_model& model,
                    bool vertex_colours) {
  hvx3d_mesh* mesh = hvx3d_mesh_begin(variable, hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen));
  if (!mesh) return -1;
  const bool empty = model.indices.empty();
  const bool made = empty || hvx3d_geometry_from_model(&mesh->geometry, model);
  mesh->use_vertex_colours = vertex_colours;
  return hvx3d_mesh_finish(variable, mesh, made);
}

}  // namespace

extern "C" {

int32_t C3DMesh_Load3DS(int32_t* variable, const void* screen, const char* path, int32_t) {
  if (!variable || (path && !*path)) return -1;
  hvx3d_model model;
  std::vector<uint8_t> bytes;
  if (path && !(hvx3d_read_model_file(path, hvx_getstartpath(), &bytes) &&
                hvx3d_read_3ds(bytes.data(), bytes.size(), &model))) {
    hvx3d_build_park(&model);
  }
  return store_model(variable, screen, model, false);
}

int32_t C3DMesh_LoadSkinnedX(int32_t* variable, const void* screen, const char* path) {
  if (!variable || !path || !*path) return -1;
  std::vector<uint8_t> bytes;
  hvx3d_model model;
  if (!hvx3d_read_model_file(path, hvx_getstartpath(), &bytes) ||
      !hvx3d_read_x(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &model)) {
    return -1;
  }
  return store_model(variable, screen, model, true);
}

}  // extern "C"
