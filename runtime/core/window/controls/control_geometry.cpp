// SETSIZE's rules, the same on both back ends: a negative x or y hides the
// control; any other position shows it there, resized when both sides are
// positive.
#include <halvex/controls.h>
#include <halvex/program.h>

#include <cstdio>

#include "core/environment.h"
#include "core/window/backend.h"
#include "core/window/control_table.h"

namespace {

void trace_setsize(int32_t window, int32_t id) {
  if (!hvx_env_on("HVX_TRACE")) return;
  char line[64];
  std::snprintf(line, sizeof line, "setsize win=%d id=%d", window, id);
  hvx_trace(line);
}

}  // namespace

extern "C" void setsize(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t id) {
  trace_setsize(window, id);
  const hvx_control_record* control = hvx_find_control(window, id);
  if (!control) return;
  if (x < 0 || y < 0) {
    hvx_backend_hide_control(control);
    return;
  }
  const bool sized = width > 0 && height > 0;
  hvx_backend_place_control(control, x, y, sized ? width : 0, sized ? height : 0);
}
