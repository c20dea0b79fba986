// 3DS chunk files of any bytes: read in whichever layout they claim.
#include <cstddef>
#include <cstdint>

#include "3d/readers/model_3ds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hvx3d_model model;
  if (hvx3d_read_3ds(data, size, &model) && model.colours.size() != model.positions.size())
    __builtin_trap();
  return 0;
}
