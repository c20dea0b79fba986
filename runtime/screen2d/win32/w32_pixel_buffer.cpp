// The pixel buffer, which is the back buffer itself: written pixels stay as
// the base of every frame until FILLSCREEN or LOCKBUFFER.
#include <halvex/screen2d.h>

#include "screen2d/win32/w32_screen.h"

namespace {

void clear_to_background() {
  // GDI calls may still be batched; finishing them first keeps them from landing on top of the
  // direct fill.
  GdiFlush();
  hvx_2d_fill_back_buffer(hvx_2d_screen().frame.background);
}

bool ensure_locked() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (screen.raster_locked) return true;
  if (!screen.ok || !screen.bits || screen.width < 1 || screen.height < 1) return false;
  // Taking the lock again after an unlock keeps the pixels already written; only a buffer without
  // any starts from the background.
  if (!screen.raster_written) clear_to_background();
  screen.raster_locked = true;
  return true;
}

void write_pixel(int32_t x, int32_t y, hvx_colour colour) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!ensure_locked() || x < 0 || y < 0 || x >= screen.width || y >= screen.height) return;
  // Rows are exactly width pixels apart, top row first. The top byte is forced to opaque.
  screen.bits[static_cast<size_t>(y) * static_cast<size_t>(screen.width) + x] =
      colour | 0xFF000000u;
  screen.raster_written = true;
}

}  // namespace

extern "C" {

// Unlike the implicit lock in ensure_locked, this one discards earlier pixels even when some were
// written.
void LOCKBUFFER(void) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.ok || !screen.bits) return;
  clear_to_background();
  screen.raster_locked = true;
  screen.raster_written = false;
}

void UNLOCKBUFFER(void) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.bits) return;
  // Writes through GetBufferPointer leave no trace in the flags, so a held lock counts as written.
  // Without this the render below would fill the background over them.
  if (screen.raster_locked) screen.raster_written = true;
  screen.raster_locked = false;
  if (!screen.raster_written) return;
  hvx_2d_render_frame();
  hvx_2d_show_back_buffer();
}

// Asking for the pitch or the pointer takes the lock as a side effect, clearing the buffer if
// nothing was written yet.
int32_t GetBufferPitch(void) { return ensure_locked() ? hvx_2d_screen().width * 4 : 0; }

void* GetBufferPointer(void) { return ensure_locked() ? hvx_2d_screen().bits : nullptr; }

void WritePixel(int32_t x, int32_t y, hvx_colour colour) { write_pixel(x, y, colour); }

void WritePixelFast(int32_t x, int32_t y, hvx_colour colour) { write_pixel(x, y, colour); }

}  // extern "C"
