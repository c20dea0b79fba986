// The screen without a display: nothing is drawn, keys come from the
// terminal, and a run without any keyboard gets one blank key.
#pragma once

void hvx_2d_fallback_start(int width, int height, int depth);
// Restores the terminal; the next GETKEY may hand out the blank key again.
void hvx_2d_fallback_end();
const char* hvx_2d_fallback_getkey();
void hvx_2d_fallback_waitkey();
