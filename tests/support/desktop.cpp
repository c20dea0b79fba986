// What the desktop driver builds on either back end's input and readback.
#include "support/desktop.h"

namespace hvxtest::desktop {

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
}

bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return pixel(window, x, y) == expected; }, timeout_ms);
}

}  // namespace hvxtest::desktop
