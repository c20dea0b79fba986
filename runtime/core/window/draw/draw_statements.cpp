// The drawing statements' portable part: the window they draw into (an open
// window with its toolkit window; any other handle draws nothing), the 2D
// screen's claims, and the rules both back ends keep, before the back end
// draws.
#include <halvex/canvas.h>

#include "core/window/backend.h"
#include "core/window/layer_hooks.h"

extern "C" {

void LINE(int32_t window, int32_t x1, int32_t y1, int32_t x2, int32_t y2, hvx_colour colour) {
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_draw_line(record, x1, y1, x2, y2, colour);
}

void CIRCLE(int32_t window, int32_t cx, int32_t cy, int32_t radius, hvx_colour fill,
            hvx_colour outline) {
  if (auto to_screen = hvx_hooks().screen.circle) {
    to_screen(cx, cy, radius, fill, outline);
    return;
  }
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_draw_circle(record, cx, cy, radius, fill, outline);
}

void hvx_rect(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height,
              hvx_colour outline, hvx_colour fill) {
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_draw_rect(record, x, y, width, height, outline, fill);
}

void hvx_print_to_window(int32_t window, const char* text) {
  if (!text) return;
  if (auto to_screen = hvx_hooks().screen.print; to_screen && to_screen(window, text)) return;
  if (hvx_window_record* record = hvx_find_live_window(window)) hvx_backend_draw_text(record, text);
}

void FLOODFILL(int32_t window, int32_t x, int32_t y, hvx_colour colour) {
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_flood_fill(record, x, y, colour);
}

hvx_colour GETPIXEL(int32_t window, int32_t x, int32_t y) {
  hvx_window_record* record = hvx_find_live_window(window);
  return record ? hvx_backend_pixel(record, x, y) : 0;
}

}  // extern "C"
