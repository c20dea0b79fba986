// The window's background colour.
#include <halvex/canvas.h>

#include "core/window/backend.h"

extern "C" {

// Erases every earlier drawing.
void hvx_setwindowcolor(int32_t window, hvx_colour colour) {
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_window_colour(record, colour);
}

void BACKPEN(int32_t window, hvx_colour colour) { hvx_setwindowcolor(window, colour); }

}  // extern "C"
