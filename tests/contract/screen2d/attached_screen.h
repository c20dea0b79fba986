// A shown program window of 200 x 120 with the 2D screen attached to it, for
// one case; closing it closes the screen first.
#pragma once

#include <cstdint>

#include <halvex/screen2d.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace hvxtest::contract::screen2d {

inline constexpr int kWidth = 200, kHeight = 120;

struct AttachedScreen {
  AttachedScreen() {
    window = hvx_openwindow(10, 10, kWidth, kHeight, 0, 0, "screen", nullptr);
    hvxtest::desktop::loop_until([this] { return hvxtest::desktop::shown(window); });
    answer = ATTACHSCREEN(window, kWidth, kHeight);
  }
  ~AttachedScreen() {
    CLOSESCREEN();
    hvx_closewindow(window);
  }
  int32_t window = 0;
  int32_t answer = 0;
};

}  // namespace hvxtest::contract::screen2d
