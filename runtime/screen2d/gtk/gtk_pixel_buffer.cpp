// The screen's pixel buffer: one block per screen size that the program
// writes, copied into the presented raster when a frame is frozen, so a
// pointer the program keeps stays valid over FLIP and UNLOCKBUFFER.
#include <gdk/gdkx.h>

#include <cstring>

#include <halvex/screen2d.h>

#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/palette.h"
#include "screen2d/pixel_block.h"

namespace {

// Two sides: the store's block, which the program writes, and a separate presented copy that
// redraws paint. locked means the program may hold a pointer for writing, written that the block
// has content for the next snapshot, and set_up that both apply to the frame being built.
struct PixelBuffer {
  hvx_2d_pixel_store store;
  cairo_surface_t* surface = nullptr;  // over the store's block
  bool set_up = false;                 // the building side has a buffer
  bool locked = false;
  bool written = false;
  cairo_surface_t* presented = nullptr;
  bool presented_valid = false;
};

PixelBuffer& buffer() {
  static PixelBuffer* state = new PixelBuffer();  // lives for the process
  return *state;
}

void drop_surface(cairo_surface_t*& surface) {
  if (surface) cairo_surface_destroy(surface);
  surface = nullptr;
}

// Makes the block fit the area's current size and keeps the cairo surface pointing at it. A
// changed data address shows that the store has a new block.
bool ensure() {
  PixelBuffer& b = buffer();
  int width = 0, height = 0;
  hvx_2d_area_size(&width, &height);
  uint32_t* pixels = b.store.ensure(width, height);
  if (!pixels) return false;
  if (!b.surface || cairo_image_surface_get_data(b.surface) != reinterpret_cast<unsigned char*>(pixels)) {
    drop_surface(b.surface);
    b.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                    CAIRO_FORMAT_ARGB32, width, height,
                                                    b.store.stride());
    // A new block holds nothing the program drew, so earlier writes no longer count.
    b.written = b.locked = false;
  }
  b.set_up = true;
  return true;
}

void fill_background() {
  PixelBuffer& b = buffer();
  uint32_t word = 0xFF000000u | hvx_resolve_colour(hvx_2d_screen().building.background);
  uint32_t* pixels = b.store.pixels();
  std::size_t count = static_cast<std::size_t>(b.store.width()) * static_cast<std::size_t>(b.store.height());
  for (std::size_t i = 0; i < count; ++i) pixels[i] = word;
  // Cairo must be told, as the pixels were changed behind its back.
  cairo_surface_mark_dirty(b.surface);
}

// Locked for writing; a buffer with nothing written yet starts as the
// background.
bool ensure_locked() {
  PixelBuffer& b = buffer();
  // An open lock is used as it stands; a new area size is looked at only when the next lock
  // begins.
  if (b.locked && b.set_up) return true;
  if (!hvx_2d_screen().ok || !ensure()) return false;
  if (!b.written) fill_background();
  b.locked = true;
  return true;
}

// Copies the block into the presented surface, which is remade only when the size differs. Both
// formats use four bytes a pixel, so whole rows can be copied, each side with its own stride.
bool copy_to_presented() {
  PixelBuffer& b = buffer();
  int width = b.store.width(), height = b.store.height();
  if (!b.presented || cairo_image_surface_get_width(b.presented) != width ||
      cairo_image_surface_get_height(b.presented) != height) {
    drop_surface(b.presented);
    // Opaque by contract: painting it is a copy, not a blend.
    b.presented = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(b.presented) != CAIRO_STATUS_SUCCESS) {
      drop_surface(b.presented);
      return false;
    }
  }
  // Pending cairo drawing must finish before the memory is written directly.
  cairo_surface_flush(b.presented);
  unsigned char* target = cairo_image_surface_get_data(b.presented);
  int target_pitch = cairo_image_surface_get_stride(b.presented);
  const auto* source = reinterpret_cast<const unsigned char*>(b.store.pixels());
  for (int y = 0; y < height; ++y)
    std::memcpy(target + static_cast<std::ptrdiff_t>(y) * target_pitch,
                source + static_cast<std::ptrdiff_t>(y) * b.store.stride(),
                static_cast<std::size_t>(b.store.stride()));
  cairo_surface_mark_dirty(b.presented);
  return true;
}

}  // namespace

void hvx_2d_raster_promote() {
  PixelBuffer& b = buffer();
  // With nothing written this frame, the raster presented earlier stays on show.
  if (!b.set_up || !b.written) return;
  cairo_surface_flush(b.surface);
  b.presented_valid = copy_to_presented();
  // Cleared after the copy, so the next frame's first lock starts from the background again. The
  // block itself is kept.
  b.set_up = b.written = b.locked = false;
  hvx_2d_diag_logf("hvx: 2D diag: promoted CPU raster %dx%d to present\n", b.store.width(),
                   b.store.height());
}

void hvx_2d_raster_destroy() {
  PixelBuffer& b = buffer();
  // The surface only borrows the store's memory, so it goes before the store is cleared.
  drop_surface(b.surface);
  drop_surface(b.presented);
  b.store.clear();
  b.set_up = b.locked = b.written = b.presented_valid = false;
}

void hvx_2d_render_raster(cairo_t* cr) {
  PixelBuffer& b = buffer();
  if (!b.presented_valid || !b.presented) return;
  cairo_set_source_surface(cr, b.presented, 0, 0);
  cairo_paint(cr);
}

bool hvx_2d_raster_covers(int width, int height) {
  const PixelBuffer& b = buffer();
  return b.presented_valid && b.presented && cairo_image_surface_get_width(b.presented) >= width &&
         cairo_image_surface_get_height(b.presented) >= height;
}

extern "C" {

// Always starts from the background, dropping pixels already written this frame;
// GetBufferPointer() and WritePixel() keep them.
void LOCKBUFFER(void) {
  PixelBuffer& b = buffer();
  if (!hvx_2d_screen().ok || !ensure()) return;
  fill_background();
  b.locked = true;
  b.written = false;
}

void UNLOCKBUFFER(void) {
  PixelBuffer& b = buffer();
  if (!b.set_up) return;
  // Writes through a raw pointer cannot be observed, so having been locked counts as having
  // written.
  if (b.locked) b.written = true;
  if (b.locked || b.written) {
    cairo_surface_mark_dirty(b.surface);
    cairo_surface_flush(b.surface);
  }
  b.locked = false;
  if (!b.written) return;
  hvx_2d_diag_logf("hvx: 2D diag: UNLOCKBUFFER pixels_written=1 raster=%dx%d\n", b.store.width(),
                   b.store.height());
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok) return;
  // Needs written to be set already: the snapshot inside promotes the raster only then, and clears
  // the flag afterwards.
  hvx_2d_present_now();
  if (GdkWindow* window = screen.area ? gtk_widget_get_window(screen.area) : nullptr)
    gdk_display_flush(gdk_window_get_display(window));
}

// In bytes. Asking for the pitch also locks the buffer, just as asking for the pointer does;
// without an open screen the result is 0.
int32_t GetBufferPitch(void) { return ensure_locked() ? buffer().store.stride() : 0; }

void* GetBufferPointer(void) { return ensure_locked() ? buffer().store.pixels() : nullptr; }

// Points outside the buffer are ignored. Pixel (5,2) in a buffer 640 wide is word 2 * 640 + 5 =
// 1285.
void WritePixel(int32_t x, int32_t y, hvx_colour colour) {
  PixelBuffer& b = buffer();
  if (!ensure_locked()) return;
  if (x < 0 || y < 0 || x >= b.store.width() || y >= b.store.height()) return;
  b.store.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.store.width()) +
                   static_cast<std::size_t>(x)] = colour | 0xFF000000u;
  // Lets the next snapshot take the pixel even if UNLOCKBUFFER is never called.
  b.written = true;
}

void WritePixelFast(int32_t x, int32_t y, hvx_colour colour) { WritePixel(x, y, colour); }

}  // extern "C"
