// Drawing a mesh in immediate mode, one face normal per triangle.
#include <halvex/engine3d.h>

#include <cmath>

#include "3d/engine/gl.h"
#include "3d/engine/mesh.h"
#include "3d/engine/mesh_geometry.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

constexpr GLfloat default_colour[3] = {0.55f, 0.65f, 0.45f};
constexpr double degrees_per_radian = 57.295776;

void face_normal(const float* a, const float* b, const float* c, GLfloat normal[3]) {
  const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  normal[0] = u[1] * v[2] - u[2] * v[1];
  normal[1] = u[2] * v[0] - u[0] * v[2];
  normal[2] = u[0] * v[1] - u[1] * v[0];
  const float length =
      std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
  if (!(length > 1e-6f)) {
    normal[0] = 0.0f;
    normal[1] = 1.0f;
    normal[2] = 0.0f;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) normal[axis] /= length;
}

void apply_transform(const hvx3d_mesh* mesh) {
  glTranslatef(mesh->position[0], mesh->position[1], mesh->position[2]);
  glRotated(mesh->rotation[0] * degrees_per_radian, 1.0, 0.0, 0.0);
  glRotated(mesh->rotation[1] * degrees_per_radian, 0.0, 1.0, 0.0);
  glRotated(mesh->rotation[2] * degrees_per_radian, 0.0, 0.0, 1.0);
  const float* s = mesh->scale;
  if (s[0] == 0.0f && s[1] == 0.0f && s[2] == 0.0f) return;
  glScalef(s[0], s[1], s[2]);
}

void emit_triangles(const hvx3d_geometry& geometry, bool vertex_colours) {
  const uint32_t vertex_count = static_cast<uint32_t>(geometry.vertex_count);
  const float* positions = geometry.positions;
  glBegin(GL_TRIANGLES);
  if (!vertex_colours) glColor3fv(default_colour);
  for (int32_t i = 0; i + 2 < geometry.index_count; i += 3) {
    const uint32_t* corner = geometry.indices + i;
    if (corner[0] >= vertex_count || corner[1] >= vertex_count || corner[2] >= vertex_count) {
      continue;
    }
    GLfloat normal[3];
    face_normal(positions + 3 * corner[0], positions + 3 * corner[1], positions + 3 * corner[2],
                normal);
    glNormal3fv(normal);
    for (int k = 0; k < 3; ++k) {
      if (vertex_colours) glColor3fv(geometry.colours + 3 * corner[k]);
      glVertex3fv(positions + 3 * corner[k]);
    }
  }
  glEnd();
}

void draw_one(hvx3d_mesh* mesh) {
  if (hvx3d_geometry_due(mesh)) hvx3d_geometry_from_buffers(mesh);
  const hvx3d_geometry& geometry = mesh->geometry;
  if (geometry.index_count <= 0 || !geometry.positions || !geometry.indices) return;

  const bool lighting = glIsEnabled(GL_LIGHTING);
  const bool culling = glIsEnabled(GL_CULL_FACE);
  if (!mesh->lighting) glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glPushMatrix();
  apply_transform(mesh);
  emit_triangles(geometry, mesh->use_vertex_colours && geometry.colours);
  glPopMatrix();
  if (culling) glEnable(GL_CULL_FACE);
  if (!mesh->lighting && lighting) glEnable(GL_LIGHTING);
}

}  // namespace

void hvx3d_mesh_draw_with_children(hvx3d_mesh* mesh) {
  draw_one(mesh);
  for (int32_t i = 0; i < mesh->child_count; ++i) {
    if (hvx3d_mesh* child = hvx3d_mesh_at(mesh->children[i])) draw_one(child);
  }
}

extern "C" int32_t C3DMesh_Draw(int32_t* variable) {
  hvx3d_mesh* mesh = hvx3d_mesh_get(variable);
  if (!mesh) return -1;
  if (hvx3d_screen* screen = hvx3d_screen_at(mesh->screen)) hvx3d_platform_make_current(screen);
  hvx3d_mesh_draw_with_children(mesh);
  return 0;
}
