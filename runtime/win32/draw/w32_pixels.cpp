#include "core/window/backend.h"

#include "win32/draw/w32_canvas.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_window_state.h"

hvx_colour hvx_backend_pixel(hvx_window_record* record, int32_t x, int32_t y) {
  if (!hvx_w32_canvas_ensure(record)) return 0;
  COLORREF pixel = GetPixel(hvx_w32_state(record).buffer_dc, x, y);
  return pixel == CLR_INVALID ? 0 : hvx_w32_colour_value(pixel);
}
