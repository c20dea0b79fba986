/*
 * Stores overlay text cut to the fixed buffer, leaving room for the closing zero.
 */
#include "screen2d/frame_lists.h"

void hvx_2d_overlay::set(int32_t at_x, int32_t at_y, const char* value) {
  std::size_t length = std::strlen(value);
  if (length > kHvx2dOverlayBytes) length = kHvx2dOverlayBytes;
  std::memcpy(text, value, length);
  text[length] = '\0';
  x = at_x;
  y = at_y;
  present = true;
}
