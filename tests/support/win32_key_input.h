// Real keyboard and button input for Win32 tests, through SendInput, so it
// reaches the system's key state as a user's would.
#pragma once

#include <windows.h>

namespace hvxtest::win32 {

void key_down(WORD vk);
void key_up(WORD vk);

// Button 1 pressed or released where the pointer is.
void button1_down();
void button1_up();

// Holds a key (or button 1) for the scope and releases it afterwards, so a
// failing test leaves no key stuck down for the next one.
class HeldKey {
 public:
  explicit HeldKey(WORD vk);
  ~HeldKey();
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

 private:
  WORD vk_;
};

}  // namespace hvxtest::win32
