// The key-state chain: the 3D engine first, then the 2D screen, then the
// window system.
#include <halvex/input.h>

#include "core/window/backend.h"
#include "core/window/layer_hooks.h"
#include "core/window/input/old_key_codes.h"

namespace {

bool answered(int32_t (*query)(int32_t), int32_t vk, int32_t& answer) {
  if (!query) return false;
  answer = query(vk);
  return answer == 0 || answer == 1;
}

}  // namespace

extern "C" {

int32_t GETKEYSTATE(int32_t vk) {
  const hvx_layer_hooks& hooks = hvx_hooks();
  int32_t answer = 0;
  if (answered(hooks.engine3d.key_state, vk, answer)) return answer;
  if (answered(hooks.screen.key_state, vk, answer)) return answer;
  return hvx_backend_key_state(vk);
}

int32_t HVX_KEYDOWN(int32_t code) { return GETKEYSTATE(hvx_vk_from_old_code(code)); }

// Key 1 is the left button.
int32_t HVX_2D_BTN1(void) { return GETKEYSTATE(1); }

}  // extern "C"
