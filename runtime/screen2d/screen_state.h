// What the rest of the library asks of the 2D screen. The 2D screen engine
// plugs in here; until it exists no screen is ever active.
#pragma once

#include <cstdint>

bool hvx_2d_screen_active();

// The button-1 click latch of the active screen: 1 once per click.
int32_t hvx_2d_btn1_latch_read();

// What Sleep does for the screen before it sleeps: its diagnostics pump,
// event iterations and a pending character message.
void hvx_2d_sleep_service();

// CIRCLE while a screen is active: a record of the screen's circle list.
void hvx_2d_add_circle(int32_t cx, int32_t cy, int32_t radius, uint32_t fill, uint32_t outline);
