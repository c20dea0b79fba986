// Building a long form, rows of label + edit + button, and showing it until
// its first draw, against the same widgets put into a GtkFixed directly, at
// 100 and 300 rows: the library's cost must stay within a small factor of
// GTK's and grow linearly.
// Run: DISPLAY=:93 build/<dir>/benchmarks/control_rows_bench   (needs an X server)
// Compare BM_FormRows_Library with BM_FormRows_Gtk at each row count.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <halvex.h>

#include "first_draw.h"

namespace {

constexpr int kRowHeight = 30;

void settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Builds the rows as a program does; the program's loop then shows the
// window, and the wait ends at its first draw.
bool library_rows(int32_t w, int rows) {
  if (!w) return false;
  for (int i = 0; i < rows; ++i) {
    int y = 8 + i * kRowHeight;
    hvx_control(w, 130, "Name", 8, y, 100, 24, 0, 3 * i + 1);
    hvx_control(w, 129, "", 116, y, 200, 24, 0, 3 * i + 2);
    hvx_control(w, 128, "Apply", 330, y, 90, 26, 0, 3 * i + 3);
  }
  hvxbench::FirstDraw first(static_cast<GtkWidget*>(hvx_lookup_window_platform(w)));
  return first.wait([] { hvx_message_loop(); });
}

bool direct_rows(GtkWidget* window, int rows) {
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), fixed);
  for (int i = 0; i < rows; ++i) {
    int y = 8 + i * kRowHeight;
    GtkWidget* label = gtk_label_new("Name");
    GtkWidget* entry = gtk_entry_new();
    GtkWidget* button = gtk_button_new_with_label("Apply");
    gtk_fixed_put(GTK_FIXED(fixed), label, 8, y);
    gtk_fixed_put(GTK_FIXED(fixed), entry, 128, y);
    gtk_fixed_put(GTK_FIXED(fixed), button, 330, y);
    gtk_widget_set_size_request(label, 100, 24);
    gtk_widget_set_size_request(entry, 188, 24);
    gtk_widget_set_size_request(button, 90, 26);
  }
  hvxbench::FirstDraw first(window);
  gtk_widget_show_all(window);
  return first.wait([] { gtk_main_iteration_do(TRUE); });
}

// A window of the library's size and place.
GtkWidget* direct_window() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 440, 600);
  gtk_window_move(GTK_WINDOW(window), 20, 20);
  return window;
}

bool have_display() {
  static bool ok = [] {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    int32_t w = hvx_openwindow(20, 20, 440, 600, 0, 0, "warm-up", nullptr);
    bool shown = library_rows(w, 10);
    hvx_closewindow(w);
    GtkWidget* window = direct_window();
    shown = direct_rows(window, 10) && shown;
    gtk_widget_destroy(window);
    settle();
    return shown;
  }();
  return ok;
}

void BM_FormRows_Library(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t w = hvx_openwindow(20, 20, 440, 600, 0, 0, "bench", nullptr);
    state.ResumeTiming();
    bool shown = library_rows(w, rows);
    state.PauseTiming();
    hvx_closewindow(w);
    settle();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("no first draw");
      break;
    }
  }
}
BENCHMARK(BM_FormRows_Library)->Arg(100)->Arg(300)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_FormRows_Gtk(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    GtkWidget* window = direct_window();
    state.ResumeTiming();
    bool shown = direct_rows(window, rows);
    state.PauseTiming();
    gtk_widget_destroy(window);
    settle();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("no first draw");
      break;
    }
  }
}
BENCHMARK(BM_FormRows_Gtk)->Arg(100)->Arg(300)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
