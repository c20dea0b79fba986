// The key-down table and the quit flag shared by both platform layers.
#include "3d/engine/key_table.h"

volatile std::sig_atomic_t g_want_quit;
int32_t g_vk_down[hvx3d_key_count];

void hvx3d_mark_key(int32_t vk, bool down) {
  if (vk >= 0 && vk < hvx3d_key_count) g_vk_down[vk] = down ? 1 : 0;
}
