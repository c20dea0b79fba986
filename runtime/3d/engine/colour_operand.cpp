#include "3d/engine/colour_operand.h"

#include "core/readable_memory.h"

bool hvx3d_read_colour(const void* colour, hvx3d_rgba* bytes) {
  return colour && hvx_read_own_memory(colour, bytes->data(), bytes->size());
}
