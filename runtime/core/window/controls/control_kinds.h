// Control type codes: each kind has two codes that behave the same.
#pragma once

#include <cstdint>

// The kind's first code (HVX_CTL_*); codes of no kind come back unchanged.
int32_t hvx_control_kind(int32_t type);
