/*
 * Packs three channels as 0x00RRGGBB after clamping each to 0..255: RGB(300, -5, 16) gives
 * 0xFF0010.
 */
#include <halvex/canvas.h>

namespace {

uint32_t clamp_channel(int32_t value) {
  if (value < 0) return 0;
  if (value > 255) return 255;
  return static_cast<uint32_t>(value);
}

}  // namespace

extern "C" hvx_colour RGB(int32_t r, int32_t g, int32_t b) {
  return (clamp_channel(r) << 16) | (clamp_channel(g) << 8) | clamp_channel(b);
}
