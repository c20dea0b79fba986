// Small stable integers for toolkit objects, for programs that expect
// Win32-style window handles. Slot 0 is never used; slots are never freed.
#include <halvex/program.h>

namespace {

constexpr int kSlots = 4096;

struct Slot {
  void* object;
  bool in_use;
};

Slot g_slots[kSlots];

}  // namespace

extern "C" {

int32_t hvx_hwnd_register(void* object) {
  if (!object) return 0;
  int32_t free_slot = 0;
  for (int32_t i = 1; i < kSlots; ++i) {
    if (g_slots[i].in_use && g_slots[i].object == object) return i;
    if (!g_slots[i].in_use && free_slot == 0) free_slot = i;
  }
  if (free_slot == 0) return 0;
  g_slots[free_slot] = Slot{object, true};
  return free_slot;
}

void* hvx_hwnd_resolve(int32_t index) {
  if (index < 1 || index >= kSlots || !g_slots[index].in_use) return nullptr;
  return g_slots[index].object;
}

}  // extern "C"
