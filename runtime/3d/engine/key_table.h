// Keys and the quit request as the 3D windows report them.
#pragma once

#include <csignal>
#include <cstdint>

inline constexpr int hvx3d_key_count = 256;
inline constexpr int32_t hvx3d_vk_escape = 27;

// Set when a 3D window is asked to close or Escape is pressed; never
// cleared. The signal handler writes it too.
extern volatile std::sig_atomic_t g_want_quit;
// 1 while the key of that virtual-key code is down.
extern int32_t g_vk_down[hvx3d_key_count];

// The keys 3D programs poll, in polling order.
inline constexpr int32_t hvx3d_game_keys[] = {27, 38, 40, 37, 39, 33, 34, 90, 88, 82};

// Marks a key down or up; codes outside the table are ignored.
void hvx3d_mark_key(int32_t vk, bool down);
