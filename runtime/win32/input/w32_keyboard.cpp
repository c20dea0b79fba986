#include <windows.h>

#include "core/window/backend.h"

int32_t hvx_backend_key_state(int32_t vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0 ? 1 : 0; }
