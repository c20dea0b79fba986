// X keysyms of the keys 3D programs use, and their virtual-key codes.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

// The virtual-key code of a keysym, or -1 for keys the 3D layer ignores.
int32_t hvx3d_vk_from_keysym(KeySym keysym);
// Whether any key of that code (the main key or its keypad twin) is down in
// a keyboard map read by XQueryKeymap.
bool hvx3d_vk_down_in_keymap(Display* display, const char keymap[32], int32_t vk);
