/*
 * Sends each press or release as its own one-event SendInput call, and HeldKey pairs the two over
 * a scope.
 */
#include "support/win32_key_input.h"

namespace hvxtest::win32 {

namespace {

void send(INPUT input) { SendInput(1, &input, sizeof(INPUT)); }

void send_key(WORD vk, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  send(input);
}

void send_button(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  send(input);
}

}  // namespace

void key_down(WORD vk) { send_key(vk, 0); }
void key_up(WORD vk) { send_key(vk, KEYEVENTF_KEYUP); }

void button1_down() { send_button(MOUSEEVENTF_LEFTDOWN); }
void button1_up() { send_button(MOUSEEVENTF_LEFTUP); }

HeldKey::HeldKey(WORD vk) : vk_(vk) {
  // The left button has a virtual-key code but has to go in as mouse input. The destructor makes
  // the same choice, so press and release match.
  if (vk_ == VK_LBUTTON)
    button1_down();
  else
    key_down(vk_);
}

HeldKey::~HeldKey() {
  if (vk_ == VK_LBUTTON)
    button1_up();
  else
    key_up(vk_);
}

}  // namespace hvxtest::win32
