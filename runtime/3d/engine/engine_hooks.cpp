// What the window layer asks of the 3D engine: key state and centring.
#include "3d/engine/engine_hooks.h"

#include <halvex/engine3d.h>

#include "3d/platform.h"
#include "3d/engine/tables.h"
#include "core/window/layer_hooks.h"

namespace {

bool centre_screen_window(int32_t window) { return hvx3d_centerwindow(window) == 1; }

}  // namespace

void hvx3d_fill_engine_hooks() {
  hvx_engine3d_hooks& hooks = hvx_hooks().engine3d;
  hooks.key_state = hvx_3d_try_getkeystate;
  hooks.centre_window = centre_screen_window;
}

extern "C" int32_t hvx3d_centerwindow(int32_t window) {
  const auto value = static_cast<uint32_t>(window);
  if ((value & hvx3d_window_value_bit) == 0) return 0;
  hvx3d_screen* screen =
      hvx3d_screen_at(static_cast<int32_t>(value & ~hvx3d_window_value_bit));
  if (!screen) return 0;
  hvx3d_platform_center_window(screen);
  return 1;
}
