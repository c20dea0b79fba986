// Text X meshes of any bytes: a mesh read names only its own vertices.
#include <cstddef>
#include <cstdint>

#include "3d/readers/model_x.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hvx3d_model model;
  if (!hvx3d_read_x(reinterpret_cast<const char*>(data), size, &model)) return 0;
  const size_t vertices = hvx3d_model_vertex_count(model);
  if (model.indices.size() % 3 != 0) __builtin_trap();
  for (uint32_t index : model.indices) {
    if (index >= vertices) __builtin_trap();
  }
  return 0;
}
