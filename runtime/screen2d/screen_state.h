// What every 2D screen keeps whatever draws it; each back end's screen
// record starts from it.
#pragma once

#include <halvex/program.h>

struct hvx_2d_screen_state {
  bool ok = false;                  // a screen (own window or attached) is open
  hvx_handler handler = nullptr;    // set by CREATESCREEN, cleared by CLOSESCREEN
};

inline constexpr int32_t kHvx2dDefaultWidth = 640;
inline constexpr int32_t kHvx2dDefaultHeight = 480;
