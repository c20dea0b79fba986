#include "gtk/draw/gtk_floodfill.h"

#include "core/window/backend.h"
#include <glib.h>

#include <cstring>

#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_window.h"
#include "screen2d/palette.h"

namespace {

// A run x1..x2 of row y filled already; row y + dy is still to be explored.
struct span {
  int y, x1, x2, dy;
};

// Grows on the heap without throwing: a shortage is a result.
class span_stack {
 public:
  span_stack() = default;
  span_stack(const span_stack&) = delete;
  span_stack& operator=(const span_stack&) = delete;
  ~span_stack() { g_free(items_); }

  bool grow() {
    size_t capacity = capacity_ ? capacity_ * 2 : 256;
    auto* items = static_cast<span*>(g_try_realloc_n(items_, capacity, sizeof(span)));
    if (!items) return false;
    items_ = items;
    capacity_ = capacity;
    return true;
  }
  bool push(const span& s) {
    if (size_ == capacity_ && !grow()) return false;
    items_[size_++] = s;
    return true;
  }
  bool pop(span* s) {
    if (size_ == 0) return false;
    *s = items_[--size_];
    return true;
  }

 private:
  span* items_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Span filling after Heckbert's seed fill: each run is scanned once from
// the run beside it, and spans only leak back where the new run overhangs.
class region_fill {
 public:
  region_fill(const hvx_canvas_pixels& pixels, uint32_t target, uint32_t value)
      : pixels_(pixels), target_(target), value_(value) {}

  void run(int x, int y) {
    if (!stack_.grow()) return;
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    span s{};
    while (ok_ && stack_.pop(&s)) fill_row(s);
  }

 private:
  bool inside(const uint32_t* row, int x) const { return (row[x] & 0x00FFFFFFu) == target_; }

  static uint64_t differs(const uint32_t* two, uint64_t pair) {
    uint64_t pixels;
    std::memcpy(&pixels, two, sizeof pixels);
    return pixels ^ pair;
  }

  // Fills the run that starts at `from` and returns where it ends (at most
  // `limit`): eight pixels are compared and written at a time while they
  // all belong to the region.
  int fill_run_from(uint32_t* row, int from, int limit) const {
    constexpr uint64_t kMask = 0x00FFFFFF00FFFFFFull;
    const uint64_t pair = (static_cast<uint64_t>(target_) << 32) | target_;
    const uint64_t fill = (static_cast<uint64_t>(value_) << 32) | value_;
    const uint64_t block[4] = {fill, fill, fill, fill};
    int x = from;
    for (; x + 8 <= limit; x += 8) {
      if ((differs(row + x, pair) | differs(row + x + 2, pair) | differs(row + x + 4, pair) |
           differs(row + x + 6, pair)) & kMask)
        break;
      std::memcpy(row + x, block, sizeof block);
    }
    for (; x < limit && inside(row, x); ++x) row[x] = value_;
    return x;
  }

  void push(int y, int x1, int x2, int dy) {
    int next = y + dy;
    if (next < 0 || next >= pixels_.height) return;
    if (!stack_.push(span{y, x1, x2, dy})) ok_ = false;
  }

  void fill_row(const span& parent) {
    const int y = parent.y + parent.dy, dy = parent.dy, x2 = parent.x2;
    uint32_t* row = pixels_.row(y);
    int x = parent.x1;
    for (; x >= 0 && inside(row, x); --x) row[x] = value_;
    bool in_run = x < parent.x1;
    int left = x + 1;
    if (in_run) {
      if (left < parent.x1) push(y, left, parent.x1 - 1, -dy);
      x = parent.x1 + 1;
    }
    do {
      if (in_run) {
        x = fill_run_from(row, x, pixels_.width);
        push(y, left, x - 1, dy);
        if (x > x2 + 1) push(y, x2 + 1, x - 1, -dy);
      }
      for (++x; x <= x2 && !inside(row, x); ++x) {
      }
      left = x;
      in_run = true;
    } while (x <= x2);
  }

  const hvx_canvas_pixels& pixels_;
  const uint32_t target_;
  const uint32_t value_;
  span_stack stack_;
  bool ok_ = true;
};

}  // namespace

void hvx_flood_fill(const hvx_canvas_pixels& pixels, int x, int y, uint32_t rgb) {
  const uint32_t target = pixels.rgb(x, y);
  rgb &= 0x00FFFFFFu;
  if (target == rgb) return;
  region_fill fill(pixels, target, 0xFF000000u | rgb);
  fill.run(x, y);
}

// The fill colour is resolved like every drawing colour, and compared by its
// 24 colour bits: a raw palette reference never matches a pixel, so filling
// with one would never end.
void hvx_backend_flood_fill(hvx_window_record* record, int32_t x, int32_t y, hvx_colour colour) {
  GtkWidget* toplevel = hvx_gtk_record_toplevel(record);
  if (!toplevel) return;
  GtkWidget* area = hvx_gtk_draw_area(toplevel);
  // Revealed first, so that the canvas is made at the area's laid-out size.
  hvx_gtk_canvas_reveal(area);
  cairo_surface_t* canvas = hvx_gtk_canvas_ensure(toplevel, area);
  if (!canvas) return;
  hvx_canvas_pixels pixels(canvas);
  if (pixels.contains(x, y)) {
    hvx_flood_fill(pixels, x, y, hvx_resolve_colour(colour));
    cairo_surface_mark_dirty(canvas);
  }
}
