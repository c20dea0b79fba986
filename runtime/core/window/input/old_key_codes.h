// The older key numbering some programs pass to HVX_KEYDOWN.
#pragma once

#include <cstdint>

// The virtual key of an older key code; other codes are returned unchanged.
int32_t hvx_vk_from_old_code(int32_t code);
