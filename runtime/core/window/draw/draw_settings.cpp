// Statements that change how a window's later drawing looks: the text
// position and colour (which the 2D screen may claim), the pen width, and
// the window's text font.
#include <halvex/canvas.h>

#include "core/window/backend.h"
#include "core/window/layer_hooks.h"

extern "C" {

void MOVE(int32_t window, int32_t x, int32_t y) {
  if (auto to_screen = hvx_hooks().screen.move; to_screen && to_screen(window, x, y)) return;
  if (hvx_window_record* record = hvx_find_live_window(window)) hvx_backend_move_pen(record, x, y);
}

void FRONTPEN(int32_t window, hvx_colour colour) {
  if (auto to_screen = hvx_hooks().screen.frontpen; to_screen && to_screen(window, colour)) return;
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_text_colour(record, colour);
}

// The style is not kept; a width below one is one.
void SETLINESTYLE(int32_t window, int32_t, int32_t width) {
  if (hvx_window_record* record = hvx_find_live_window(window))
    hvx_backend_line_width(record, width > 0 ? width : 1);
}

// Drawing modes are not kept (raster operations are hvx_rastermode's).
void DRAWMODE(int32_t, int32_t) {}

// A non-zero control id names a control, whose font the screen never
// claims.
void SETFONT(int32_t window, const char* name, int32_t size, int32_t weight, int32_t flags,
             int32_t control_id) {
  auto to_screen = hvx_hooks().screen.setfont;
  if (control_id == 0 && to_screen && to_screen(window, name, size, weight, flags)) return;
  hvx_backend_set_font(window, name, size, weight, flags, control_id);
}

}  // extern "C"
