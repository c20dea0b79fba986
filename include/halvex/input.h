/* Keyboard and mouse-button state. */
#ifndef HALVEX_INPUT_H
#define HALVEX_INPUT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Takes Windows virtual-key codes, such as 27 for Escape; callers test for nonzero. */
int32_t GETKEYSTATE(int32_t vk);
int32_t HVX_KEYDOWN(int32_t code);
int32_t HVX_2D_BTN1(void);

#ifdef __cplusplus
}
#endif

#endif
