#include "core/window/backend.h"

#include "win32/draw/w32_colour.h"
#include "win32/draw/w32_draw.h"

// The fill colour is compared as GDI will write it (palette bit dropped):
// filling a region with its own colour changes nothing and always ends.
void hvx_backend_flood_fill(hvx_window_record* record, int32_t x, int32_t y, hvx_colour colour) {
  hvx_w32_draw(record, [&](HDC dc, const hvx_window_backend&) {
    COLORREF seed = GetPixel(dc, x, y);
    COLORREF fill = hvx_w32_colorref(colour);
    if (seed == CLR_INVALID) return RECT{};
    if (seed == fill) return HVX_W32_WHOLE_BUFFER;
    hvx_w32_selection brush(dc, CreateSolidBrush(fill), true);
    ExtFloodFill(dc, x, y, seed, FLOODFILLSURFACE);
    return HVX_W32_WHOLE_BUFFER;
  });
}
