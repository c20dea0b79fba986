// Window fonts given in points, sized for the screen's resolution.
#pragma once

#include <cstdint>

#include <windows.h>

#include "core/window/window_table.h"

// A font of `size` points (<= 0 is 12) at the screen's resolution, bold from
// weight 600, italic from bit 0 of flags; default_face without a face. Null
// when it cannot be made.
HFONT hvx_w32_create_point_font(const char* face, int32_t size, int32_t weight, int32_t flags,
                                const char* default_face);

// Creates the font (size <= 0 is 12 points, bold from weight 600, italic
// from bit 0 of flags, "Times New Roman" without a face) and makes it the
// window's font for its text and for controls made afterwards. A failed
// creation keeps the old font.
void hvx_w32_set_window_font(const hvx_window_record* record, const char* face, int32_t size,
                             int32_t weight, int32_t flags);
