// Operand rules the text-view commands and messages share.
#pragma once

#include <cstdint>

// Selects between two offsets in either order, each clamped to the text.
void hvx_select_text_offsets(void* view, intptr_t first, intptr_t second);
