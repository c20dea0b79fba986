// The 3D layer's answer to GETKEYSTATE on Linux: while a 3D window has the
// keyboard focus the game keys are read live from the keyboard map.
#include "3d/engine/key_table.h"
#include "3d/linux/key_map.h"
#include "3d/linux/window_record.h"
#include "3d/platform.h"

namespace {

constexpr int32_t answered_codes[] = {27, 33, 34, 37, 38, 39, 40, 82, 88, 90, 114, 120, 122};

void poll_game_keys() {
  char keymap[32];
  XQueryKeymap(g_dpy, keymap);
  for (int32_t vk : hvx3d_game_keys) g_vk_down[vk] = hvx3d_vk_down_in_keymap(g_dpy, keymap, vk);
}

bool answered_code(int32_t vk) {
  for (int32_t code : answered_codes) {
    if (code == vk) return true;
  }
  return false;
}

}  // namespace

int32_t hvx_3d_try_getkeystate(int32_t vk) {
  if (!g_disp_ok) return -1;
  hvx3d_platform_pump_all();
  if (g_kb_focus_win != 0) poll_game_keys();
  if (vk < 0 || vk >= hvx3d_key_count) return -1;
  if (vk == hvx3d_vk_escape) return g_want_quit || g_vk_down[vk] ? 1 : 0;
  if (g_vk_down[vk]) return 1;
  return answered_code(vk) ? 0 : -1;
}
