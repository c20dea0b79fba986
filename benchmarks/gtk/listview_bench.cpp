// Filling a three-column tree-form list with 10,000 rows through CONTROLCMD
// (command 3, then 5 twice), the after-populate idle pass included, against
// the same list store appends and sets on a tree view done directly.
// Run: DISPLAY=:93 build/<dir>/benchmarks/listview_bench 2>/dev/null
// Compare BM_FillList_Library with BM_FillList_Gtk.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdint>

#include <halvex.h>

#include "bench_window.h"
#include "list_rows.h"

namespace {

constexpr int32_t kList = 10;

using hvxbench::kRows;
using hvxbench::Row;
using hvxbench::rows;

void pump() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

int32_t library_list() {
  // 0 means no window yet; a later call returns the stored handle without adding the columns
  // again.
  static int32_t window = 0;
  if (window) return window;
  window = hvxbench::open_shown_window(640, 480);
  hvx_control(window, 11, "", 10, 10, 600, 400, 0, kList);
  for (int32_t c = 0; c < 3; ++c)
    CONTROLCMD(window, kList, 4, c, reinterpret_cast<intptr_t>(c == 0 ? "Name" : "Column"), nullptr);
  // Both lists are on screen and laid out before either is timed.
  GtkWidget* list = static_cast<GtkWidget*>(GetControlWidget(window, kList));
  while (list && gtk_widget_get_allocated_height(list) < 2) hvx_wait_gui(1);
  // Drains the events still queued after the first layout, so they don't fall into the first timed
  // iteration.
  pump();
  return window;
}

GtkTreeView* direct_list() {
  static GtkTreeView* view = nullptr;
  if (view) return view;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  // The store has eight text columns but the view shows only the first three: view column c reads
  // store column c.
  GtkListStore* store = gtk_list_store_new(8, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING,
                                           G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING,
                                           G_TYPE_STRING, G_TYPE_STRING);
  view = GTK_TREE_VIEW(gtk_tree_view_new_with_model(GTK_TREE_MODEL(store)));
  // The view holds its own reference, so dropping this one leaves it the store's only owner. The
  // benchmark later borrows the store back from the view.
  g_object_unref(store);
  for (int c = 0; c < 3; ++c)
    gtk_tree_view_append_column(
        view, gtk_tree_view_column_new_with_attributes(c == 0 ? "Name" : "Column",
                                                       gtk_cell_renderer_text_new(), "text", c,
                                                       nullptr));
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(scrolled), GTK_WIDGET(view));
  gtk_container_add(GTK_CONTAINER(window), scrolled);
  // GTK reports a height of 1 for a widget that has no allocation yet, so the loop below runs the
  // main loop until the view has been laid out.
  gtk_widget_show_all(window);
  while (gtk_widget_get_allocated_height(GTK_WIDGET(view)) < 2) gtk_main_iteration();
  pump();
  return view;
}

void BM_FillList_Library(benchmark::State& state) {
  if (!gtk_init_check(nullptr, nullptr)) {
    state.SkipWithError("no display");
    return;
  }
  int32_t window = library_list();
  for (auto _ : state) {
    hvxbench::fill_through_library(window, kList);
    pump();
  }
}

void BM_FillList_Gtk(benchmark::State& state) {
  if (!gtk_init_check(nullptr, nullptr)) {
    state.SkipWithError("no display");
    return;
  }
  GtkTreeView* view = direct_list();
  GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(view));
  for (auto _ : state) {
    gtk_list_store_clear(store);
    for (int i = 0; i < kRows; ++i) {
      const Row& row = rows()[static_cast<std::size_t>(i)];
      GtkTreeIter iter;
      gtk_list_store_append(store, &iter);
      // One call per cell, not one call with three pairs, to match the three commands per row on
      // the library's side. The -1 ends the argument list.
      gtk_list_store_set(store, &iter, 0, row.name.c_str(), -1);
      gtk_list_store_set(store, &iter, 1, row.phone.c_str(), -1);
      gtk_list_store_set(store, &iter, 2, row.born.c_str(), -1);
    }
    pump();
  }
}

BENCHMARK(BM_FillList_Library)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillList_Gtk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
