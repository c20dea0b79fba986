// Diagnostics of the 2D screen, switched on by environment variables: the
// log of frames, clicks and latch reads, its optional window, and the
// one-time verbose hints.
#pragma once

#include <cstdint>

bool hvx_2d_diag_sink();
void hvx_2d_diag_logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Click lines logged per source; 0 = unlimited.
int hvx_2d_diag_click_limit();
// Counts one press of a source; true when its line is to be logged.
enum class hvx_2d_click_source { button_signal, gesture, filter };
bool hvx_2d_diag_count_click(hvx_2d_click_source source, unsigned* number);

// The log window's pump, when the window is wanted or exists.
void hvx_2d_diag_pump_if_wanted();
void hvx_2d_diag_destroy_window();

// Waits after a latch read that reports a click, when asked to.
void hvx_2d_diag_freeze_on_click();

bool hvx_2d_verbose();
void hvx_2d_hint_screen_open(int width, int height);
void hvx_2d_hint_first_overlay(int32_t x, int32_t y, const char* text);
void hvx_2d_hint_first_draw(int width, int height, int present_rects, bool has_text, bool direct,
                            const double clip[4], int surface_type);
