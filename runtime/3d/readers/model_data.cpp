#include "3d/readers/model_data.h"

#include <algorithm>

size_t hvx3d_model_vertex_count(const hvx3d_model& model) { return model.positions.size() / 3; }

void hvx3d_model_clear(hvx3d_model* model) { *model = hvx3d_model{}; }

void hvx3d_model_push_vertex(hvx3d_model* model, float x, float y, float z, hvx3d_rgb colour) {
  model->positions.insert(model->positions.end(), {x, y, z});
  model->colours.insert(model->colours.end(), {colour.r, colour.g, colour.b});
}

void hvx3d_model_compute_bounds(hvx3d_model* model) {
  const std::vector<float>& p = model->positions;
  for (int axis = 0; axis < 3; ++axis) {
    model->min[axis] = p.size() >= 3 ? p[axis] : 0.0f;
    model->max[axis] = model->min[axis];
  }
  for (size_t at = 0; at + 2 < p.size(); at += 3) {
    for (int axis = 0; axis < 3; ++axis) {
      model->min[axis] = std::min(model->min[axis], p[at + axis]);
      model->max[axis] = std::max(model->max[axis], p[at + axis]);
    }
  }
}
