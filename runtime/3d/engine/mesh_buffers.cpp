// Programmed meshes: vertex and index buffers the program locks, fills
// through a raw address and unlocks.
#include <halvex/engine3d.h>

#include <cstring>

#include "3d/engine/low_memory.h"
#include "3d/engine/mesh.h"
#include "3d/engine/tables.h"

namespace {

constexpr uint64_t default_stride = 48;
constexpr uint64_t index_bytes = 2;

// Keeps a mapping that is big enough, else maps a new one.
bool ensure_mapping(void** mapping, uint64_t* mapped_bytes, uint64_t needed) {
  if (*mapping && *mapped_bytes >= needed) return true;
  hvx3d_munmap_low32(*mapping, *mapped_bytes);
  *mapping = hvx3d_mmap_low32(needed);
  *mapped_bytes = *mapping ? hvx3d_page_round(needed) : 0;
  return *mapping != nullptr;
}

int32_t create_mesh(int32_t* variable, int32_t screen, int32_t vertices, int32_t indices,
                    int32_t format) {
  hvx3d_mesh* mesh = hvx3d_mesh_begin(variable, screen);
  if (!mesh) return -1;
  const bool made = hvx3d_mesh_make_buffers(mesh, vertices, indices, hvx3d_stride_from_flags(format));
  return hvx3d_mesh_finish(variable, mesh, made);
}

}  // namespace

uint64_t hvx3d_stride_from_flags(int32_t flags) {
  if (flags & 0x200) return 64;
  if (flags & 0x100) return 48;
  if (flags & 0x40) return 36;
  return 32;
}

uint64_t hvx3d_mesh_stride(const hvx3d_mesh* mesh) {
  return mesh->vertex_stride == 0 ? default_stride : mesh->vertex_stride;
}

bool hvx3d_mesh_make_buffers(hvx3d_mesh* mesh, int32_t vertices, int32_t indices,
                             uint64_t stride) {
  if (vertices <= 0 || indices <= 0) return false;
  const uint64_t vertex_bytes = static_cast<uint64_t>(vertices) * stride;
  const uint64_t index_total = static_cast<uint64_t>(indices) * index_bytes;
  if (vertex_bytes > hvx3d_low_limit || index_total > hvx3d_low_limit) return false;
  void* vertex_mapping = mesh->vertex_buffer;
  void* index_mapping = mesh->index_buffer;
  const bool mapped = ensure_mapping(&vertex_mapping, &mesh->vertex_buffer_bytes, vertex_bytes) &&
                      ensure_mapping(&index_mapping, &mesh->index_buffer_bytes, index_total);
  mesh->vertex_buffer = static_cast<uint8_t*>(vertex_mapping);
  mesh->index_buffer = static_cast<uint16_t*>(index_mapping);
  if (!mapped) return false;
  std::memset(mesh->vertex_buffer, 0, mesh->vertex_buffer_bytes);
  std::memset(mesh->index_buffer, 0, mesh->index_buffer_bytes);
  mesh->buffer_vertex_count = vertices;
  mesh->buffer_index_count = indices;
  mesh->vertex_stride = stride;
  mesh->buffers_changed = 1;
  return true;
}

extern "C" {

int32_t C3DMesh_CreateMesh(int32_t* variable, const void* screen, int32_t vertices,
                           int32_t indices, int32_t format) {
  return create_mesh(variable, hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen), vertices,
                     indices, format);
}

int32_t C3DMesh_CreateMeshEx(int32_t* variable, const void* screen, int32_t, int32_t vertices,
                             int32_t indices, int32_t, int32_t format) {
  return C3DMesh_CreateMesh(variable, screen, vertices, indices, format);
}

int32_t ReallocateMesh(int32_t* variable, int32_t vertices, int32_t indices, int32_t format) {
  return create_mesh(variable, 0, vertices, indices, format);
}

int32_t C3DMesh_ReallocateMesh(int32_t* variable, int32_t vertices, int32_t indices,
                               int32_t format) {
  return create_mesh(variable, 0, vertices, indices, format);
}

int32_t C3DMesh_GetVertexCount(int32_t* variable) {
  const hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return 0;
  return mesh->buffer_vertex_count > 0 ? mesh->buffer_vertex_count : mesh->geometry.vertex_count;
}

int32_t C3DMesh_GetIndexCount(int32_t* variable) {
  const hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return 0;
  return mesh->buffer_index_count > 0 ? mesh->buffer_index_count : mesh->geometry.index_count;
}

int32_t C3DMesh_LockVertexBuffer(int32_t* variable) {
  const hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  return mesh ? hvx3d_ptr_to_hvx_int(mesh->vertex_buffer) : 0;
}

int32_t C3DMesh_LockIndexBuffer(int32_t* variable) {
  const hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  return mesh ? hvx3d_ptr_to_hvx_int(mesh->index_buffer) : 0;
}

int32_t C3DMesh_UnlockVertexBuffer(int32_t* variable) {
  if (hvx3d_mesh* mesh = hvx3d_mesh_get(variable)) {
    mesh->buffers_changed = 1;
    mesh->use_vertex_colours = 1;
  }
  return 0;
}

int32_t C3DMesh_UnlockIndexBuffer(int32_t* variable) {
  if (hvx3d_mesh* mesh = hvx3d_mesh_get(variable)) mesh->buffers_changed = 1;
  return 0;
}

}  // extern "C"
