// Meshes come into a variable, replacing what it named, and go with their
// children.
#include <halvex/engine3d.h>

#include "3d/engine/low_memory.h"
#include "3d/engine/mesh.h"
#include "3d/engine/mesh_geometry.h"
#include "3d/engine/tables.h"

namespace {

void release_one(hvx3d_mesh* mesh) {
  mesh->child_count = 0;
  hvx3d_geometry_free(&mesh->geometry);
  hvx3d_munmap_low32(mesh->vertex_buffer, mesh->vertex_buffer_bytes);
  hvx3d_munmap_low32(mesh->index_buffer, mesh->index_buffer_bytes);
  mesh->vertex_buffer = nullptr;
  mesh->index_buffer = nullptr;
  mesh->vertex_buffer_bytes = 0;
  mesh->index_buffer_bytes = 0;
  mesh->buffer_vertex_count = 0;
  mesh->buffer_index_count = 0;
  mesh->vertex_stride = 0;
  mesh->in_use = 0;
}

int32_t handle_of(const hvx3d_mesh* mesh) { return static_cast<int32_t>(mesh - g_mesh); }

}  // namespace

// A child listed by several parents goes with the first of them to be freed.
void hvx3d_mesh_release(hvx3d_mesh* mesh) {
  for (int32_t i = 0; i < mesh->child_count; ++i) {
    hvx3d_mesh* child = hvx3d_mesh_at(mesh->children[i]);
    if (child && child != mesh) release_one(child);
  }
  release_one(mesh);
}

hvx3d_mesh* hvx3d_mesh_begin(int32_t* variable, int32_t screen) {
  if (!variable) return nullptr;
  if (hvx3d_mesh* old = hvx3d_mesh_get(variable)) {
    hvx3d_mesh_release(old);
    *variable = 0;
  }
  const int32_t handle = hvx3d_alloc(g_mesh);
  if (handle == 0) return nullptr;
  g_mesh[handle].screen = screen;
  return &g_mesh[handle];
}

int32_t hvx3d_mesh_finish(int32_t* variable, hvx3d_mesh* mesh, bool made) {
  if (!made) {
    hvx3d_mesh_release(mesh);
    return -1;
  }
  *variable = handle_of(mesh);
  return 0;
}

extern "C" {

int32_t C3DMesh_Free(int32_t* variable) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  hvx3d_mesh_release(mesh);
  *variable = 0;
  return 0;
}

int32_t C3DMesh_AddChild(int32_t* variable, const void* child_argument) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  const int32_t child = hvx3d_hdl_from_obj_arg(child_argument, hvx3d_kind::mesh);
  if (!mesh || !hvx3d_mesh_at(child)) return -1;
  for (int32_t i = 0; i < mesh->child_count; ++i) {
    if (mesh->children[i] == child) return 0;
  }
  if (mesh->child_count >= hvx3d_max_children) return -1;
  mesh->children[mesh->child_count++] = child;
  return 0;
}

}  // extern "C"
