// Scenes: flat lists of meshes and lights, drawn and tested together.
// Children are named by handle, not owned.
#include <halvex/scene3d.h>

#include <cmath>

#include "3d/engine/mesh.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

constexpr int32_t kMeshChild = 1;
constexpr int32_t kLightChild = 2;

bool live_light(int32_t handle) {
  return handle >= 1 && handle < hvx3d_table_size && g_light[handle].in_use;
}

// A sphere against a mesh's box, by its position only (rotation and scale
// are not applied). A centre that is not a number touches nothing.
bool touches_box(const hvx3d_mesh& mesh, const float* centre, float radius) {
  const hvx3d_geometry& g = mesh.geometry;
  float distance = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float c = centre[axis] - mesh.position[axis];
    if (std::isnan(c)) return false;
    float outside = c - g.bounds_max[axis];
    if (g.bounds_min[axis] - c > outside) outside = g.bounds_min[axis] - c;
    if (outside > 0.0f) distance += outside * outside;
  }
  return radius * radius >= distance;
}

}  // namespace

extern "C" {

int32_t C3DObject_CreateScene(int32_t* variable, const void* screen) {
  if (!variable) return -1;
  const int32_t handle = hvx3d_alloc(g_scene);
  if (handle == 0) return -1;
  g_scene[handle].screen = hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen);
  *variable = handle;
  return 0;
}

// A handle no live mesh has but a live light has is a light; anything
// else is listed as a mesh, even when nothing lives under it.
int32_t C3DObject_AddChild(int32_t* variable, const void* child) {
  hvx3d_scene* scene = hvx3d_scene_get(variable);
  if (!scene || scene->child_count >= hvx3d_max_scene_children) return -1;
  const int32_t handle = hvx3d_hdl_from_obj_arg(child, hvx3d_kind::mesh);
  const bool light = !hvx3d_mesh_at(handle) && live_light(handle);
  scene->children[scene->child_count++] = {light ? kLightChild : kMeshChild, handle};
  return 0;
}

int32_t C3DObject_Draw(int32_t* variable) {
  hvx3d_scene* scene = hvx3d_scene_get(variable);
  if (!scene) return -1;
  if (hvx3d_screen* screen = hvx3d_screen_at(scene->screen)) hvx3d_platform_make_current(screen);
  for (int32_t i = 0; i < scene->child_count; ++i) {
    if (scene->children[i].kind != kMeshChild) continue;
    if (hvx3d_mesh* mesh = hvx3d_mesh_at(scene->children[i].handle)) {
      hvx3d_mesh_draw_with_children(mesh);
    }
  }
  return 0;
}

int32_t C3DObject_SphereCollided(int32_t* variable, const float* position, double radius) {
  hvx3d_scene* scene = hvx3d_scene_get(variable);
  if (!scene || !position) return 0;
  for (int32_t i = 0; i < scene->child_count; ++i) {
    if (scene->children[i].kind != kMeshChild) continue;
    const hvx3d_mesh* mesh = hvx3d_mesh_at(scene->children[i].handle);
    if (mesh && mesh->collision && mesh->geometry.vertex_count > 0 &&
        touches_box(*mesh, position, static_cast<float>(radius))) {
      return 1;
    }
  }
  return 0;
}

int32_t C3DObject_Free(int32_t* variable) {
  hvx3d_scene* scene = hvx3d_scene_get(variable);
  if (!scene) return -1;
  scene->in_use = 0;
  scene->child_count = 0;
  return 0;
}

}  // extern "C"
