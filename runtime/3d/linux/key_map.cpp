// Keysyms to virtual keys: the arrows and page keys with their keypad twins,
// Escape, and R, X and Z.
#include "3d/linux/key_map.h"

#include <X11/keysym.h>

namespace {

// One table serves both directions: key events look up a keysym to get its code, and polling goes
// from a code through its keysyms to bits of the server's keyboard map. Several keysyms may share
// a code, so the reverse search goes on until one of them is down.
struct key_pair {
  KeySym keysym;
  int32_t vk;
};

constexpr key_pair keys[] = {
    {XK_Escape, 27},   {XK_Left, 37},    {XK_KP_Left, 37},  {XK_Up, 38},      {XK_KP_Up, 38},
    {XK_Right, 39},    {XK_KP_Right, 39}, {XK_Down, 40},    {XK_KP_Down, 40}, {XK_Prior, 33},
    {XK_KP_Prior, 33}, {XK_Next, 34},    {XK_KP_Next, 34},  {XK_R, 82},       {XK_r, 82},
    {XK_X, 88},        {XK_x, 88},       {XK_Z, 90},        {XK_z, 90},
};

bool pressed(Display* display, const char keymap[32], KeySym keysym) {
  // Keycode 0 means the keyboard has no such key. Keycode 38 is bit 6 of byte 4.
  const KeyCode code = XKeysymToKeycode(display, keysym);
  return code != 0 && (keymap[code / 8] & (1 << (code % 8))) != 0;
}

}  // namespace

int32_t hvx3d_vk_from_keysym(KeySym keysym) {
  for (const key_pair& key : keys) {
    if (key.keysym == keysym) return key.vk;
  }
  return -1;
}

bool hvx3d_vk_down_in_keymap(Display* display, const char keymap[32], int32_t vk) {
  for (const key_pair& key : keys) {
    if (key.vk == vk && pressed(display, keymap, key.keysym)) return true;
  }
  return false;
}
