#include <halvex/canvas.h>

#include "win32/draw/w32_canvas.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_window_state.h"

extern "C" hvx_colour GETPIXEL(int32_t window, int32_t x, int32_t y) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record || !hvx_w32_canvas_ensure(record)) return 0;
  COLORREF pixel = GetPixel(hvx_w32_state(record).buffer_dc, x, y);
  return pixel == CLR_INVALID ? 0 : hvx_w32_colour_value(pixel);
}
