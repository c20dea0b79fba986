// One whole KORVALIX scene (the statements its paint routine issues, about
// fifty primitives) as a share of the game's 40 ms timer tick.
// Run: DISPLAY=:92 build/<dir>/benchmarks/arcade_paint_bench   (needs an X server)
// tick_share is the time of one scene divided by 40 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_window.h"

namespace {

constexpr double kTickSeconds = 0.040;

struct Look {
  hvx_colour outline, fill;
};

// A mid-game scene: full formation, four shots, a full score bar, three ships.
void paint_scene(int32_t w) {
  const Look rows[4] = {{RGB(120, 220, 255), RGB(40, 140, 200)},
                        {RGB(140, 255, 160), RGB(30, 160, 70)},
                        {RGB(255, 220, 80), RGB(180, 120, 20)},
                        {RGB(255, 120, 120), RGB(170, 30, 40)}};
  const Look ship{RGB(230, 240, 255), RGB(200, 210, 240)};
  hvx_rect(w, 0, 0, 480, 680, RGB(8, 10, 22), RGB(8, 10, 22));
  for (int i = 0; i < 32; ++i)
    hvx_rect(w, 76 + 48 * (i % 8), 100 + 36 * (i / 8), 28, 16, rows[i / 8].outline,
             rows[i / 8].fill);
  hvx_rect(w, 210, 580, 36, 14, ship.outline, ship.fill);
  for (int s = 0; s < 4; ++s)
    hvx_rect(w, 226, 480 - 96 * s, 4, 12, RGB(255, 240, 80), RGB(255, 220, 40));
  SETFONT(w, "sans", 16, 700, 0, 0);
  FRONTPEN(w, RGB(220, 230, 245));
  MOVE(w, 16, 8);
  hvx_print_to_window(w, "KORVALIX");
  MOVE(w, 16, 640);
  hvx_print_to_window(w, "Written by the generator using hvxc");
  MOVE(w, 300, 8);
  hvx_print_to_window(w, "SHIPS");
  for (int k = 1; k <= 16; ++k) hvx_rect(w, 150 + 8 * k, 12, 6, 8, RGB(255, 220, 80), RGB(255, 220, 80));
  for (int life = 0; life < 3; ++life) hvx_rect(w, 390 + 22 * life, 10, 16, 10, ship.outline, ship.fill);
}

int32_t shown_window() {
  static int32_t window = hvxbench::open_shown_window(480, 680);
  return window;
}

void report_tick_share(benchmark::State& state) {
  state.counters["tick_share"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kTickSeconds,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ArcadePaint(benchmark::State& state) {
  int32_t window = shown_window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) paint_scene(window);
  report_tick_share(state);
}

// The scene and the repaint that copies the canvas to the screen.
void BM_ArcadePaintAndRepaint(benchmark::State& state) {
  int32_t window = shown_window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  GdkWindow* area = gtk_widget_get_window(hvx_gtk_draw_area(hvx_gtk_toplevel(window)));
  for (auto _ : state) {
    paint_scene(window);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(area, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_sync(gdk_window_get_display(area));
  }
  report_tick_share(state);
}

BENCHMARK(BM_ArcadePaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArcadePaintAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
