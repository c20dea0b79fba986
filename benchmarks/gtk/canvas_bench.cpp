// Window drawing against cairo and plain loops in the same run.
// Run: DISPLAY=:92 build/<dir>/benchmarks/canvas_bench   (needs an X server)
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_window.h"
#include "gtk/draw/gtk_canvas.h"

namespace {

// Two operations are timed on a 480 by 680 canvas: a filled and outlined rectangle, against cairo
// on a separate image surface, and a fill of the whole canvas, against a loop that writes the
// pixels. The library benchmarks and the pixel loop share one window, opened on first use, while
// the cairo one needs no display.
constexpr int kWidth = 480, kHeight = 680;
constexpr uint32_t kOutline = 0x78DCFF, kFill = 0x288CC8;

struct RectSize {
  int x, y, w, h;
};

RectSize rect_of(const benchmark::State& state) {
  if (state.range(0) == 0) return {100, 100, 28, 16};  // an alien
  return {0, 0, kWidth, kHeight};                      // the background
}

// Splits 0xRRGGBB into the 0 to 1 range cairo takes: the 0x78 in kOutline becomes 120 / 255 =
// 0.47.
void set_rgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

int32_t shown_window() {
  // A result of 0 is kept as well, so a missing display is looked for once.
  static int32_t window = hvxbench::open_shown_window(kWidth, kHeight);
  return window;
}

void BM_HvxRect(benchmark::State& state) {
  int32_t window = shown_window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  RectSize r = rect_of(state);
  for (auto _ : state) hvx_rect(window, r.x, r.y, r.w, r.h, kOutline, kFill);
}

// The same fill and stroke, drawn directly on an image surface of the
// canvas's size with a context per primitive.
void BM_CairoRect(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  RectSize r = rect_of(state);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    set_rgb(cr, kFill);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 1);
    // cairo_fill clears the current path, so the rectangle has to be added again before the
    // stroke.
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  cairo_surface_destroy(surface);
}

// Every iteration fills the whole canvas, alternating two colours.
void BM_FloodFillWholeCanvas(benchmark::State& state) {
  int32_t window = shown_window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  uint32_t colours[2] = {0xFF0000, 0x0000FF};
  int turn = 0;
  // The index flips before use, giving 1, 0, 1 and so on, so a fill never meets its own colour
  // from the pass before.
  for (auto _ : state) FLOODFILL(window, 10, 10, colours[turn ^= 1]);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_PlainLoopWholeCanvas(benchmark::State& state) {
  int32_t window = shown_window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  // The surface belongs to the window and is not destroyed here. Its data pointer and stride are
  // read once, as nothing in the loop resizes the canvas.
  cairo_surface_t* canvas = hvx_gtk_canvas_current(hvx_gtk_toplevel(window));
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas));
  // The stride is in bytes and may include padding, so rows are stepped by it, in 4-byte pixels,
  // and not by kWidth.
  int stride = cairo_image_surface_get_stride(canvas) / 4;
  uint32_t colours[2] = {0xFFFF0000u, 0xFF0000FFu};
  int turn = 0;
  for (auto _ : state) {
    uint32_t value = colours[turn ^= 1];
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) data[y * stride + x] = value;
    // Makes the compiler treat the pixels as read, so it cannot drop stores that the next pass
    // overwrites.
    benchmark::ClobberMemory();
  }
  // Items are pixels, 326400 to a pass, so the rate compares directly with the flood fill's.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK(BM_HvxRect)->Arg(0)->Arg(1);
BENCHMARK(BM_CairoRect)->Arg(0)->Arg(1);
BENCHMARK(BM_FloodFillWholeCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoopWholeCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
