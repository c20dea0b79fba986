// The 3D engine's answer to a key-state query, asked before any other.
// The engine plugs in here; until it exists no 3D window answers.
#pragma once

#include <cstdint>

// -1 when no 3D window answers, else 0 or 1.
int32_t hvx3d_key_query(int32_t vk);
