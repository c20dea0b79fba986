// X keysyms of the keys 3D programs use, and their virtual-key codes.
#pragma once

#include <X11/X.h>

#include <cstdint>

// The virtual-key code of a keysym, or -1 for keys the 3D layer ignores.
int32_t hvx3d_vk_from_keysym(KeySym keysym);
// The keysym polled for a game key's code, or NoSymbol.
KeySym hvx3d_keysym_from_vk(int32_t vk);
