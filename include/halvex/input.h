/* Keyboard and mouse-button state. */
#ifndef HALVEX_INPUT_H
#define HALVEX_INPUT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Whether a key is held now. Asks the 3D engine's window first; on Linux it processes pending events (handlers may run) and reads the key table the window's key events fill; vk 1 reports clicks on a 2D screen.
/// @return 1 when down, else 0.
/// @bad A key without a code on this back end (Shift, Ctrl on Linux) or vk 1 without a 2D or 3D screen: 0.
/// @differs Linux knows space, 0-9, A-Z (lower case reported under upper case), Escape, the arrows and keypad 1-5 only; Windows asks the system for any key and mouse buttons 1, 2 and 4, and latches Escape on a 2D screen.
/// @example if (GETKEYSTATE(37)) x -= 4; /* left arrow */
int32_t GETKEYSTATE(int32_t vk);
/// Like `GETKEYSTATE` for an older key numbering: 1 → 27, 19 → 82, 44 → 90, 45 → 88, 200 → 38, 201 → 33, 203 → 37, 205 → 39, 208 → 40, 209 → 34; other codes are used as they are.
/// @param code old key code or virtual-key code
/// @return 1 when down, else 0.
/// @example 203
int32_t HVX_KEYDOWN(int32_t code);
/// The left button's click latch of the 2D screen (or the 3D engine's answer for key 1).
/// @return 1 once per click, else 0; 0 without a 2D or 3D screen.
/// @example int32_t clicked = HVX_2D_BTN1();
int32_t HVX_2D_BTN1(void);

#ifdef __cplusplus
}
#endif

#endif
