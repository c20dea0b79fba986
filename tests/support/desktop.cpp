// What the desktop driver builds on either back end's readback.
#include "support/desktop.h"

namespace hvxtest::desktop {

bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return pixel(window, x, y) == expected; }, timeout_ms);
}

bool screen2d_shows(int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return screen2d_pixel(x, y) == expected; }, timeout_ms);
}

}  // namespace hvxtest::desktop
