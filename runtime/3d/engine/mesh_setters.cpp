// A mesh's transform and flags, and the setters accepted for programs
// written against a fuller engine.
#include <halvex/engine3d.h>

#include <cmath>

#include "3d/engine/tables.h"

namespace {

int32_t set_three(int32_t* variable, float (hvx3d_mesh::*field)[3], double x, double y, double z) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  float* values = mesh->*field;
  values[0] = static_cast<float>(x);
  values[1] = static_cast<float>(y);
  values[2] = static_cast<float>(z);
  return 0;
}

int32_t live_mesh_result(int32_t* variable) { return hvx3d_mesh_get(variable) ? 0 : -1; }

}  // namespace

extern "C" {

int32_t C3DMesh_Position(int32_t* variable, int32_t x, double y, int32_t z) {
  return set_three(variable, &hvx3d_mesh::position, x, y, z);
}

int32_t C3DMesh_Rotate(int32_t* variable, double x, double y, double z) {
  return set_three(variable, &hvx3d_mesh::rotation, x, y, z);
}

int32_t C3DMesh_Scale(int32_t* variable, double x, double y, double z) {
  return set_three(variable, &hvx3d_mesh::scale, x, y, z);
}

int32_t C3DMesh_EnableLighting(int32_t* variable, const int32_t* enabled) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  mesh->lighting = enabled && *enabled != 0;
  return 0;
}

int32_t C3DMesh_UseVertexColor(int32_t* variable, int32_t enabled) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  mesh->use_vertex_colours = enabled;
  return 0;
}

int32_t C3DMesh_InitCollision(int32_t* variable, int32_t enabled) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  mesh->collision = enabled != 0;
  return 0;
}

int32_t C3DMesh_BuildOctree(int32_t* variable, int32_t, int32_t) {
  return live_mesh_result(variable);
}

float* Vec3Normalize(const float* vector) {
  static float result[3];
  if (!vector) {
    result[0] = result[1] = result[2] = 0.0f;
    return result;
  }
  const float length =
      std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
  for (int axis = 0; axis < 3; ++axis) {
    result[axis] = length > 1e-8f ? vector[axis] / length : vector[axis];
  }
  return result;
}

int32_t C3DMesh_SetCulling(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetVisible(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_RecalcBoundingBox(int32_t*) { return 0; }
int32_t C3DMesh_SetColorArg1(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetColorArg2(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetColorOperation(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAlphaArg1(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAlphaOperation(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_EnableAlpha(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAlphaOp(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAlphaSource(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAlphaDest(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_SetAnimation(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_UpdateAnimation(int32_t*, int32_t) { return 0; }
int32_t C3DMesh_LoadTexture(int32_t*, const char*) { return 0; }

}  // extern "C"
