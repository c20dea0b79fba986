/*
 * Inert answers: no screen, no click, and requests dropped without effect.
 */
#include "screen2d/screen_state.h"

bool hvx_2d_screen_active() { return false; }

int32_t hvx_2d_btn1_latch_read() { return 0; }

void hvx_2d_sleep_service() {}

void hvx_2d_add_circle(int32_t, int32_t, int32_t, uint32_t, uint32_t) {}
