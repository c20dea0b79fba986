// The four ways a sprite is drawn: GDI+ rotation, per-pixel alpha, colour
// key, plain copy.
#include <cmath>

#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_sprite.h"

// The angle comes from the caller, not from the record, while size, mode and mask are read from
// the record at draw time.
void hvx_2d_draw_sprite_into(HDC target, const void* record, int32_t x, int32_t y, float angle) {
  auto* sprite = const_cast<hvx_sprite*>(static_cast<const hvx_sprite*>(record));
  if (!sprite || !sprite->dc || sprite->width < 1 || sprite->height < 1) return;
  int32_t w = sprite->width, h = sprite->height;
  bool rotated = angle != 0.0f || std::isnan(angle) || sprite->draw_mode == 10;
  // When GDI+ fails, drawing falls through to the unrotated ways below.
  if (rotated && hvx_2d_gdiplus_draw_rotated(target, sprite, x, y, angle)) return;
  if (sprite->has_alpha) {
    // Constant alpha 255 leaves the blending to the pixels' own alpha. This branch comes first, so
    // a mask colour has no effect on a sprite with alpha.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target, x, y, w, h, sprite->dc, 0, 0, w, h, blend);
  } else if (sprite->masked) {
    TransparentBlt(target, x, y, w, h, sprite->dc, 0, 0, w, h, sprite->mask_colour);
  } else {
    BitBlt(target, x, y, w, h, sprite->dc, 0, 0, SRCCOPY);
  }
}
