// The sprite target of SpriteToBuffer: FILLSCREEN, DrawRect and ELLIPSE
// drawn on its bitmap.
#include "screen2d/win32/w32_sprite_target.h"

#include <halvex/screen2d.h>

#include "screen2d/win32/w32_screen.h"
#include "screen2d/sprite_target.h"
#include "screen2d/win32/w32_sprite.h"

namespace {

// FillRect leaves out the right and bottom edges: a box from 0 to 10 covers pixels 0 to 9.
void fill_box(HDC dc, RECT box, uint32_t colour) {
  HBRUSH brush = CreateSolidBrush(hvx_2d_w32_colour(colour));
  FillRect(dc, &box, brush);
  DeleteObject(brush);
  // GDI may batch drawing; flushing completes it before the DIB's pixels are read directly.
  GdiFlush();
}

}  // namespace

void hvx_2d_gdi_ellipse(void* hdc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        uint32_t outline, uint32_t fill, bool fill_brush) {
  HDC dc = static_cast<HDC>(hdc);
  HPEN pen = CreatePen(PS_SOLID, 1, hvx_2d_w32_colour(outline));
  // The stock null brush leaves the inside untouched. It belongs to the system, so only a brush
  // created here is deleted at the end.
  HBRUSH brush = fill_brush ? CreateSolidBrush(hvx_2d_w32_colour(fill))
                            : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  Ellipse(dc, left, top, right, bottom);
  // The old objects go back first, because a pen or brush must not be deleted while it is selected
  // into a context.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  if (fill_brush) DeleteObject(brush);
}

// Covers the whole sprite; false tells the caller that no sprite is selected and nothing was
// drawn.
bool hvx_2d_target_fill(uint32_t colour) {
  hvx_sprite* target = hvx_2d_sprite_target();
  if (!target) return false;
  fill_box(target->dc, {0, 0, target->width, target->height}, colour);
  return true;
}

bool hvx_2d_target_rect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                        uint32_t colour) {
  hvx_sprite* target = hvx_2d_sprite_target();
  if (!target) return false;
  fill_box(target->dc, {left, top, right, bottom}, colour);
  return true;
}

bool hvx_2d_target_ellipse(int32_t buffer, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, uint32_t outline, uint32_t fill) {
  hvx_sprite* target = hvx_2d_sprite_target();
  // Takes the drawing only when the buffer number equals the current SpriteBuffer or 1.
  if (!target || (buffer != SpriteBuffer && buffer != 1)) return false;
  // A fill of 0xFFFFFFFF means outline only.
  hvx_2d_gdi_ellipse(target->dc, left, top, right, bottom, outline, fill, fill != 0xFFFFFFFFu);
  GdiFlush();
  return true;
}
