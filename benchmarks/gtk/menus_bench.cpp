// A menu bar of 200 items in 10 drop-downs built through the menu
// statements, against the same GtkMenuBar, GtkMenu and GtkMenuItem tree
// built directly into a window's box, in the same run. ENDMENU realises the
// window, so the direct build ends by realising its window too.
// Then every check item of a bar of 200 or 2 000 greyed, enabled, checked
// and unchecked by identifier, against the same calls on the item widgets
// kept in an array: the library's cost per item must not grow with the bar.
// Run: DISPLAY=:93 build/<dir>/benchmarks/menus_bench   (needs an X server)
// Compare BM_MenuBar_Library with BM_MenuBar_Gtk, BM_EnableCheck_Library/N
// with BM_EnableCheck_Gtk/N.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <halvex.h>

#include "../menus_check_bar.h"

namespace {

constexpr int kTitles = 10;
constexpr int kItemsPerTitle = 20;

void settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void library_bar(int32_t window) {
  char text[32];
  hvx_beginmenu(window);
  for (int t = 0; t < kTitles; ++t) {
    std::snprintf(text, sizeof text, "&Menu %d", t);
    hvx_menutitle(text);
    for (int i = 0; i < kItemsPerTitle; ++i) {
      std::snprintf(text, sizeof text, "&Item %d\tCtrl+%d", i, i);
      hvx_menuitem(text, 0, 1000 + t * kItemsPerTitle + i);
    }
  }
  hvx_endmenu();
}

void on_activate(GtkMenuItem*, gpointer) {}

// What the statements make: mnemonic labels, item data and a handler each.
void direct_bar(GtkWidget* box) {
  GtkWidget* bar = gtk_menu_bar_new();
  gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
  char text[32];
  for (int t = 0; t < kTitles; ++t) {
    std::snprintf(text, sizeof text, "_Menu %d", t);
    GtkWidget* title = gtk_menu_item_new_with_mnemonic(text);
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
    gtk_widget_show(title);
    for (int i = 0; i < kItemsPerTitle; ++i) {
      std::snprintf(text, sizeof text, "_Item %d", i);
      GtkWidget* item = gtk_menu_item_new_with_mnemonic(text);
      const int id = 1000 + t * kItemsPerTitle + i;
      g_signal_connect(item, "activate", G_CALLBACK(on_activate), GINT_TO_POINTER(id));
      g_object_set_data(G_OBJECT(item), "menu-id", GINT_TO_POINTER(id));
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
      gtk_widget_show(item);
    }
  }
  gtk_widget_set_size_request(bar, -1, 30);
  gtk_widget_show(bar);
}

bool have_display() {
  static const bool ok = gtk_init_check(nullptr, nullptr);
  return ok;
}

void BM_MenuBar_Library(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  for (auto _ : state) {
    state.PauseTiming();
    int32_t window = hvx_openwindow(20, 20, 640, 480, 0, 0, "bench", nullptr);
    state.ResumeTiming();
    library_bar(window);
    state.PauseTiming();
    hvx_closewindow(window);
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuBar_Library)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_MenuBar_Gtk(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  for (auto _ : state) {
    state.PauseTiming();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window), box);
    state.ResumeTiming();
    direct_bar(box);
    gtk_widget_realize(window);
    state.PauseTiming();
    gtk_widget_destroy(window);
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuBar_Gtk)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_EnableCheck_Library(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  const int items = static_cast<int>(state.range(0));
  int32_t window = hvxbench::library_check_bar(items);
  hvxbench::enable_and_check_every_item(state, window, items);
  hvx_closewindow(window);
  settle();
}
BENCHMARK(BM_EnableCheck_Library)->Arg(200)->Arg(2000)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same work given the items: a sensitivity and a state each, the pick
// handler held off while the state changes, and the empty text returned.
void BM_EnableCheck_Gtk(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  const int items = static_cast<int>(state.range(0));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* bar = gtk_menu_bar_new();
  gtk_container_add(GTK_CONTAINER(window), bar);
  std::vector<GtkWidget*> kept;
  for (int t = 0; t < hvxbench::kCheckTitles; ++t) {
    GtkWidget* title = gtk_menu_item_new_with_label("Menu");
    GtkWidget* menu = gtk_menu_new();
    GtkWidget* cascade = gtk_menu_item_new_with_label("Checks");
    GtkWidget* popup = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(cascade), popup);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), cascade);
    for (int i = t; i < items; i += hvxbench::kCheckTitles) {
      GtkWidget* item = gtk_check_menu_item_new_with_label("Item");
      g_signal_connect(item, "activate", G_CALLBACK(on_activate), nullptr);
      gtk_menu_shell_append(GTK_MENU_SHELL(popup), item);
      kept.push_back(item);
    }
  }
  gtk_widget_show_all(window);
  const auto handler = reinterpret_cast<gpointer>(on_activate);
  gboolean on = FALSE;
  for (auto _ : state) {
    on = !on;
    for (GtkWidget* item : kept) {
      gtk_widget_set_sensitive(item, on);
      free(strdup(""));
      g_signal_handlers_block_matched(item, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
      gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), on);
      g_signal_handlers_unblock_matched(item, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
      free(strdup(""));
    }
  }
  gtk_widget_destroy(window);
  settle();
}
BENCHMARK(BM_EnableCheck_Gtk)->Arg(200)->Arg(2000)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
