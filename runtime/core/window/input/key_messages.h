// Message 256: a press of a key that has a virtual-key code reaches the main
// window's handler, whichever window has the focus.
#pragma once

#include <cstdint>

// Whether a press of this virtual key is told to the program: space, the
// digits and letters, Escape, the arrows and the keypad's 1 to 5.
bool hvx_vk_has_key_message(int32_t vk);

// Delivers message 256 with CODE = vk to the main window's handler, if the
// main window is open and has one.
void hvx_deliver_key_press(int32_t vk);
