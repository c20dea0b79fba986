// The drawing statements on Win32: GDI calls on the window's back buffer.
#include <cstring>

#include <halvex/canvas.h>

#include "core/window/backend.h"
#include "win32/draw/w32_colour.h"
#include "win32/draw/w32_draw.h"

namespace {

constexpr hvx_colour kNone = 0xFFFFFFFFu;

HPEN solid_pen(int width, hvx_colour colour) {
  return CreatePen(PS_SOLID, width, hvx_w32_colorref(colour));
}

// FillRect is the fast path but ignores the raster operation; under any
// other mode a Rectangle with a null pen (which shrinks it by one pixel)
// fills exactly the same pixels and honours the mode.
void fill_rectangle(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, hvx_colour fill) {
  HBRUSH brush = CreateSolidBrush(hvx_w32_colorref(fill));
  if (GetROP2(dc) == R2_COPYPEN) {
    RECT area{x, y, x + width, y + height};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    return;
  }
  hvx_w32_selection selected_brush(dc, brush, true);
  hvx_w32_selection pen(dc, GetStockObject(NULL_PEN), false);
  Rectangle(dc, x, y, x + width + 1, y + height + 1);
}

void outline_rectangle(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height,
                       hvx_colour outline, int line_width) {
  hvx_w32_selection pen(dc, solid_pen(line_width, outline), true);
  hvx_w32_selection brush(dc, GetStockObject(NULL_BRUSH), false);
  Rectangle(dc, x, y, x + width, y + height);
}

}  // namespace

void hvx_backend_draw_line(hvx_window_record* record, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           hvx_colour colour) {
  hvx_w32_draw(record, [&](HDC dc, const hvx_window_backend& state) {
    hvx_w32_selection pen(dc, solid_pen(state.line_width, colour), true);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    return hvx_w32_span(x1, y1, x2, y2, state.line_width + 1);
  });
}

void hvx_backend_draw_circle(hvx_window_record* record, int32_t cx, int32_t cy, int32_t radius,
                             hvx_colour fill, hvx_colour outline) {
  if (radius < 0) return;
  hvx_w32_draw(record, [&](HDC dc, const hvx_window_backend&) {
    hvx_w32_selection pen(dc, solid_pen(1, outline), true);
    hvx_w32_selection brush(dc, CreateSolidBrush(hvx_w32_colorref(fill)), true);
    Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
    return hvx_w32_span(cx - radius, cy - radius, cx + radius, cy + radius, 2);
  });
}

void hvx_backend_draw_rect(hvx_window_record* record, int32_t x, int32_t y, int32_t width,
                           int32_t height, hvx_colour outline, hvx_colour fill) {
  if (width <= 0 || height <= 0) return;
  hvx_w32_draw(record, [&](HDC dc, const hvx_window_backend& state) {
    if (fill != kNone) fill_rectangle(dc, x, y, width, height, fill);
    if (outline != kNone) outline_rectangle(dc, x, y, width, height, outline, state.line_width);
    return hvx_w32_span(x, y, x + width, y + height, state.line_width + 1);
  });
}

void hvx_backend_draw_text(hvx_window_record* record, const char* text) {
  hvx_w32_draw(record, [&](HDC dc, const hvx_window_backend& state) {
    hvx_w32_selection font(dc, state.font, false);
    int previous_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF previous_colour = SetTextColor(dc, state.text_colour);
    TextOutA(dc, state.pen_x, state.pen_y, text, static_cast<int>(std::strlen(text)));
    SetTextColor(dc, previous_colour);
    SetBkMode(dc, previous_mode);
    return HVX_W32_WHOLE_BUFFER;  // glyphs may overhang their advance box
  });
}
