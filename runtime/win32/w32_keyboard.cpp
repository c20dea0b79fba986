#include <windows.h>

#include <halvex/input.h>

#include "3d/key_query.h"
#include "core/old_key_codes.h"
#include "screen2d/win32/w32_screen_window_hooks.h"

namespace {

constexpr int32_t kEscape = 27;

bool held_now(int32_t vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

}  // namespace

extern "C" {

int32_t GETKEYSTATE(int32_t vk) {
  int32_t answer = hvx3d_key_query(vk);
  if (answer == 0 || answer == 1) return answer;
  if (vk == kEscape) {
    answer = hvx_w32_2d_escape_query();
    if (answer == 0 || answer == 1) return answer;
  }
  return held_now(vk) ? 1 : 0;
}

int32_t HVX_KEYDOWN(int32_t code) { return GETKEYSTATE(hvx_vk_from_old_code(code)); }

// Key 1 is the left mouse button.
int32_t HVX_2D_BTN1(void) { return GETKEYSTATE(1); }

}  // extern "C"
