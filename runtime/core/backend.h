// What a back end provides to the portable core. Each entry point's portable
// part lives in the core and calls these for the platform part; each back end
// (runtime/gtk, runtime/win32) defines every function declared here.
#pragma once

#include <cstdint>

// Key state as the window system sees it: 1 while held, else 0. Asked after
// the layers above the window layer have passed.
int32_t hvx_backend_key_state(int32_t vk);
