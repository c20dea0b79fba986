// The 3D layer's answer to GETKEYSTATE on Windows: keys the window saw, or
// the system's own state of the key at this moment.
#include "3d/engine/key_table.h"
#include "3d/platform.h"
#include "3d/win32/window_record.h"

namespace {

bool game_key(int32_t vk) {
  for (int32_t code : hvx3d_game_keys) {
    if (code == vk) return true;
  }
  return false;
}

bool down_now(int32_t vk) {
  return (static_cast<unsigned short>(GetAsyncKeyState(vk)) & 0x8000u) != 0;
}

}  // namespace

int32_t hvx_3d_try_getkeystate(int32_t vk) {
  if (!g_class_registered) return -1;
  hvx3d_platform_pump_all();
  if (vk == hvx3d_vk_escape && g_want_quit) return 1;
  if (vk >= 0 && vk < hvx3d_key_count && (g_vk_down[vk] || down_now(vk))) return 1;
  return game_key(vk) ? 0 : -1;
}
