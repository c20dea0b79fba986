// What the native menus share: the handles the portable state holds.
#pragma once

#include <windows.h>

#include "core/window/menus/menu_model.h"

inline HMENU hvx_w32_menu(void* menu) { return static_cast<HMENU>(menu); }

// A pick of a check item flips its mark, as a toolkit check item does
// before the handler hears of it.
void hvx_w32_menu_picked(const hvx_window_record* record, int32_t id);
