// The two kinds of 2D screen a contract case opens: the screen's own window,
// and a shown program window of 200 x 120 with the screen attached to it.
#pragma once

#include <cstdint>

#include <halvex/screen2d.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace hvxtest::contract::screen2d {

// An own screen of 320 x 240 for one case.
struct OwnScreen {
  OwnScreen() { result = CREATESCREEN(320, 240, 32, nullptr); }
  ~OwnScreen() { CLOSESCREEN(); }
  int32_t result;
};

inline constexpr int kWidth = 200, kHeight = 120;

// Closing it closes the screen first.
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
