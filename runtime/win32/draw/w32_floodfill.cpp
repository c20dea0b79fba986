#include <halvex/canvas.h>

#include "win32/draw/w32_colour.h"
#include "win32/draw/w32_draw.h"

// The fill colour is compared as GDI will write it (palette bit dropped):
// filling a region with its own colour changes nothing and always ends.
extern "C" void FLOODFILL(int32_t window, int32_t x, int32_t y, hvx_colour colour) {
  hvx_w32_draw(window, [&](HDC dc, const hvx_window_backend&) {
    COLORREF seed = GetPixel(dc, x, y);
    COLORREF fill = hvx_w32_colorref(colour);
    if (seed == CLR_INVALID) return RECT{};
    if (seed == fill) return HVX_W32_WHOLE_BUFFER;
    hvx_w32_selection brush(dc, CreateSolidBrush(fill), true);
    ExtFloodFill(dc, x, y, seed, FLOODFILLSURFACE);
    return HVX_W32_WHOLE_BUFFER;
  });
}
