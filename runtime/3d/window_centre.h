// The 3D engine's part in centring a window: a 3D screen's window handle
// (top bit set) is centred by the engine. The engine plugs in here; until
// it exists no handle is a 3D screen's.
#pragma once

#include <cstdint>

extern "C" {
// 1 when the handle named a 3D screen and its window was centred, else 0.
int32_t hvx3d_centerwindow(int32_t handle);
}
