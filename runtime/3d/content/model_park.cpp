#include "3d/content/model_park.h"

namespace {

struct point {
  float x, y, z;
};

void push_triangle(hvx3d_model* model, point a, point b, point c, hvx3d_rgb colour) {
  const auto first = static_cast<uint32_t>(hvx3d_model_vertex_count(*model));
  for (const point& p : {a, b, c}) hvx3d_model_push_vertex(model, p.x, p.y, p.z, colour);
  model->indices.insert(model->indices.end(), {first, first + 1, first + 2});
}

hvx3d_rgb shade(hvx3d_rgb colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor};
}

// Only the faces a viewer above and in front sees: top, bottom and front.
void push_box(hvx3d_model* model, point centre, point half, hvx3d_rgb colour) {
  const float x = centre.x, y = centre.y, z = centre.z, a = half.x, b = half.y, c = half.z;
  push_triangle(model, {x - a, y + b, z - c}, {x + a, y + b, z - c}, {x + a, y + b, z + c}, colour);
  push_triangle(model, {x - a, y + b, z - c}, {x + a, y + b, z + c}, {x - a, y + b, z + c}, colour);
  const hvx3d_rgb under = shade(colour, 0.7f);
  push_triangle(model, {x - a, y - b, z - c}, {x + a, y - b, z + c}, {x + a, y - b, z - c}, under);
  push_triangle(model, {x - a, y - b, z - c}, {x - a, y - b, z + c}, {x + a, y - b, z + c}, under);
  const hvx3d_rgb front = shade(colour, 0.85f);
  push_triangle(model, {x - a, y - b, z + c}, {x + a, y - b, z + c}, {x + a, y + b, z + c}, front);
  push_triangle(model, {x - a, y - b, z + c}, {x + a, y + b, z + c}, {x - a, y + b, z + c}, front);
}

struct park_box {
  point centre, half;
  hvx3d_rgb colour;
};

constexpr park_box kParkBoxes[] = {
    {{0, 0.05f, 0}, {2, 0.05f, 18}, {0.35f, 0.32f, 0.25f}},         // path
    {{-8, 2, -6}, {0.4f, 2, 0.4f}, {0.2f, 0.55f, 0.15f}},           // posts
    {{10, 2.5f, 4}, {0.5f, 2.5f, 0.5f}, {0.15f, 0.5f, 0.2f}},
    {{-12, 1.8f, 10}, {0.35f, 1.8f, 0.35f}, {0.25f, 0.5f, 0.18f}},
    {{6, 3, -12}, {0.45f, 3, 0.45f}, {0.18f, 0.48f, 0.22f}},
    {{-5, 0.4f, 8}, {4, 0.4f, 0.5f}, {0.45f, 0.35f, 0.25f}},        // bench
};

}  // namespace

void hvx3d_build_park(hvx3d_model* model) {
  hvx3d_model_clear(model);
  constexpr hvx3d_rgb ground = {0.15f, 0.45f, 0.12f};
  push_triangle(model, {-25, 0, -25}, {25, 0, -25}, {25, 0, 25}, ground);
  push_triangle(model, {-25, 0, -25}, {25, 0, 25}, {-25, 0, 25}, ground);
  for (const park_box& box : kParkBoxes) push_box(model, box.centre, box.half, box.colour);
  hvx3d_model_compute_bounds(model);
}
