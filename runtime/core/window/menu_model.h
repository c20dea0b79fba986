// What both back ends' menus share: the window a menu block builds for, and
// how an item operand that may be a number or a text is read.
#pragma once

#include <cstdint>

extern "C" {
// The window named by the last BEGINMENU; ENDMENU clears it on GTK.
extern int32_t g_hvx_menu_target_window;
}

// Most nesting of popups inside one drop-down.
constexpr int HVX_MENU_MAX_DEPTH = 16;

// An item operand: below 65536 (negative ones too) the identifier itself;
// otherwise a decimal text when a whole string is readable there (-1 when
// it is not a whole number), else its low 32 bits.
int32_t hvx_menu_item_id(intptr_t item);
