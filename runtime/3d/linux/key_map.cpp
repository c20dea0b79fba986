// Keysyms to virtual keys: the arrows and page keys with their keypad twins,
// Escape, and R, X and Z.
#include "3d/linux/key_map.h"

#include <X11/keysym.h>

namespace {

struct key_pair {
  KeySym keysym;
  int32_t vk;
};

constexpr key_pair keys[] = {
    {XK_Escape, 27},  {XK_Left, 37},  {XK_KP_Left, 37},   {XK_Up, 38},      {XK_KP_Up, 38},
    {XK_Right, 39},   {XK_KP_Right, 39}, {XK_Down, 40},   {XK_KP_Down, 40}, {XK_Prior, 33},
    {XK_KP_Prior, 33}, {XK_Next, 34}, {XK_KP_Next, 34},   {XK_R, 82},       {XK_r, 82},
    {XK_X, 88},       {XK_x, 88},     {XK_Z, 90},         {XK_z, 90},
};

constexpr key_pair polled[] = {
    {XK_Escape, 27}, {XK_Prior, 33}, {XK_Next, 34}, {XK_Left, 37}, {XK_Up, 38},
    {XK_Right, 39},  {XK_Down, 40},  {XK_r, 82},    {XK_x, 88},    {XK_z, 90},
    {XK_r, 114},     {XK_x, 120},    {XK_z, 122},
};

}  // namespace

int32_t hvx3d_vk_from_keysym(KeySym keysym) {
  for (const key_pair& key : keys) {
    if (key.keysym == keysym) return key.vk;
  }
  return -1;
}

KeySym hvx3d_keysym_from_vk(int32_t vk) {
  for (const key_pair& key : polled) {
    if (key.vk == vk) return key.keysym;
  }
  return NoSymbol;
}
