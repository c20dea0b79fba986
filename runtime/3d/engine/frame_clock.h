// The frame clock shared by all screens: the time of the previous
// presentation and whether one happened since a screen was created.
#pragma once

#include <cstdint>

// Where the clock takes its time and its sleeps; tests replace them.
struct hvx3d_clock_seam {
  uint32_t (*ticks_ms)();
  void (*sleep_ms)(uint32_t ms);
};
hvx3d_clock_seam& hvx3d_clock();

// A screen was created: the next presentation reports 60.
void hvx3d_frame_clock_restart();
// A presentation happened: the frame rate to report.
int32_t hvx3d_frame_clock_tick();
