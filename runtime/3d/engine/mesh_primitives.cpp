// The built-in primitives: a box seen from inside and a sphere.
#include <halvex/engine3d.h>

#include <cmath>
#include <cstring>

#include "3d/engine/mesh.h"
#include "3d/engine/mesh_geometry.h"
#include "3d/engine/tables.h"

namespace {

constexpr float default_box_side = 2.0f;
constexpr int box_faces = 6;
constexpr int box_vertices = 54;
constexpr int box_indices = 144;
constexpr uint64_t box_stride = 48;
constexpr uint32_t box_colour = 0xFFFFFFFFu;
constexpr float sphere_colour[3] = {0.45f, 0.55f, 0.75f};
constexpr double pi = 3.14159265358979323846;

struct box_vertex {
  float position[3];
  float normal[3];
  uint32_t colour;
  float u, v;
};

float side_or_default(const float* side) { return side ? *side : default_box_side; }

// Grid point (k, l) of a face; faces in order top, bottom, back, front,
// left, right, all facing into the box.
void box_point(int face, int k, int l, float a, float b, float c, box_vertex* vertex) {
  const float across = -a + a * static_cast<float>(l);
  const float up = -b + b * static_cast<float>(k);
  const float deep_k = -c + c * static_cast<float>(k);
  const float deep_l = -c + c * static_cast<float>(l);
  const float sign = (face % 2 == 0) ? 1.0f : -1.0f;
  float* p = vertex->position;
  float* n = vertex->normal;
  n[0] = n[1] = n[2] = 0.0f;
  switch (face / 2) {
    case 0:  // top, bottom
      p[0] = across, p[1] = sign * b, p[2] = deep_k;
      n[1] = -sign;
      break;
    case 1:  // back, front
      p[0] = across, p[1] = up, p[2] = -sign * c;
      n[2] = sign;
      break;
    default:  // left, right
      p[0] = -sign * a, p[1] = up, p[2] = deep_l;
      n[0] = sign;
      break;
  }
  vertex->colour = box_colour;
  vertex->u = 0.5f * static_cast<float>(l);
  vertex->v = 0.5f * static_cast<float>(k);
}

void fill_box(hvx3d_mesh* mesh, float a, float b, float c) {
  for (int face = 0; face < box_faces; ++face) {
    for (int k = 0; k < 3; ++k) {
      for (int l = 0; l < 3; ++l) {
        box_vertex vertex{};
        box_point(face, k, l, a, b, c, &vertex);
        std::memcpy(mesh->vertex_buffer + box_stride * static_cast<uint64_t>(l + 3 * k + 9 * face),
                    &vertex, sizeof vertex);
      }
    }
  }
  uint16_t* index = mesh->index_buffer;
  for (int face = 0; face < box_faces; ++face) {
    for (int k = 0; k < 2; ++k) {
      for (int l = 0; l < 2; ++l) {
        const auto h = static_cast<uint16_t>(l + 3 * k + 9 * face);
        const uint16_t corners[6] = {h,
                                     static_cast<uint16_t>(h + 1),
                                     static_cast<uint16_t>(h + 4),
                                     h,
                                     static_cast<uint16_t>(h + 4),
                                     static_cast<uint16_t>(h + 3)};
        std::memcpy(index, corners, sizeof corners);
        index += 6;
      }
    }
  }
}

struct sphere_builder {
  hvx3d_geometry* geometry;
  double radius;
  int32_t next = 0;

  void point(double phi, double theta) {
    float* p = geometry->positions + 3 * next;
    p[0] = static_cast<float>(radius * std::sin(phi) * std::cos(theta));
    p[1] = static_cast<float>(radius * std::cos(phi));
    p[2] = static_cast<float>(radius * std::sin(phi) * std::sin(theta));
    std::memcpy(geometry->colours + 3 * next, sphere_colour, sizeof sphere_colour);
    geometry->indices[next] = static_cast<uint32_t>(next);
    ++next;
  }
};

bool build_sphere(hvx3d_geometry* geometry, int32_t segments, double radius) {
  const int64_t slices = segments < 3 ? 3 : segments;
  const int64_t stacks = slices / 2 < 2 ? 2 : slices / 2;
  // Two triangles per cell; the largest segment counts overflow even 64 bits.
  int64_t corners = 0;
  if (__builtin_mul_overflow(slices * stacks, int64_t{2 * 3}, &corners)) return false;
  if (!hvx3d_geometry_alloc(geometry, corners, corners, true)) return false;
  sphere_builder build{geometry, radius};
  for (int64_t i = 0; i < stacks; ++i) {
    const double phi0 = pi * static_cast<double>(i) / static_cast<double>(stacks);
    const double phi1 = pi * static_cast<double>(i + 1) / static_cast<double>(stacks);
    for (int64_t j = 0; j < slices; ++j) {
      const double theta0 = 2.0 * pi * static_cast<double>(j) / static_cast<double>(slices);
      const double theta1 = 2.0 * pi * static_cast<double>(j + 1) / static_cast<double>(slices);
      build.point(phi0, theta0), build.point(phi0, theta1), build.point(phi1, theta1);
      build.point(phi0, theta0), build.point(phi1, theta1), build.point(phi1, theta0);
    }
  }
  hvx3d_geometry_bounds(geometry);
  return true;
}

}  // namespace

extern "C" {

int32_t C3DMesh_CreateBox(int32_t* variable, const void* screen, const float* width,
                          const float* height, const float* depth) {
  hvx3d_mesh* mesh = hvx3d_mesh_begin(variable, hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen));
  if (!mesh) return -1;
  const bool made = hvx3d_mesh_make_buffers(mesh, box_vertices, box_indices, box_stride);
  if (made) {
    fill_box(mesh, side_or_default(width) / 2.0f, side_or_default(height) / 2.0f,
             side_or_default(depth) / 2.0f);
    mesh->use_vertex_colours = 1;
    mesh->lighting = 0;
  }
  return hvx3d_mesh_finish(variable, mesh, made);
}

int32_t C3DMesh_CreateSphere(int32_t* variable, const void* screen, int32_t segments,
                             double radius) {
  hvx3d_mesh* mesh = hvx3d_mesh_begin(variable, hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen));
  if (!mesh) return -1;
  const bool made = build_sphere(&mesh->geometry, segments, radius);
  mesh->lighting = 0;
  mesh->use_vertex_colours = 0;
  return hvx3d_mesh_finish(variable, mesh, made);
}

}  // extern "C"
