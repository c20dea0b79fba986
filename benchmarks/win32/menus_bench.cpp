// Every check item of a native bar of 200 or 2 000 greyed, enabled, checked
// and unchecked by identifier through the library, against the same calls
// on the popups and positions kept in an array: the library's cost per item
// must not grow with the bar.
// Run under Wine: wine build/windows/benchmarks/menus_bench.exe
// Compare BM_EnableCheck_Library/N with BM_EnableCheck_Native/N.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <halvex/menus.h>
#include <halvex/window.h>

#include "../menus_check_bar.h"

namespace {

void BM_EnableCheck_Library(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  int32_t window = hvxbench::library_check_bar(items);
  hvxbench::enable_and_check_every_item(state, window, items);
  hvx_closewindow(window);
}
BENCHMARK(BM_EnableCheck_Library)->Arg(200)->Arg(2000)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

struct Kept {
  HMENU popup;
  UINT position;
};

// The same work given each item's popup and position, with the empty text
// returned.
void BM_EnableCheck_Native(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  HWND window = CreateWindowA("STATIC", "bench", WS_OVERLAPPEDWINDOW, 20, 20, 640, 480, nullptr,
                              nullptr, nullptr, nullptr);
  HMENU bar = CreateMenu();
  std::vector<Kept> kept;
  for (int t = 0; t < hvxbench::kCheckTitles; ++t) {
    HMENU menu = CreatePopupMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), "Menu");
    AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), "Checks");
    for (int i = t; i < items; i += hvxbench::kCheckTitles) {
      kept.push_back({popup, static_cast<UINT>(GetMenuItemCount(popup))});
      AppendMenuA(popup, MF_STRING, static_cast<UINT_PTR>(hvxbench::kFirstCheckId + i), "Item");
    }
  }
  SetMenu(window, bar);
  bool on = false;
  for (auto _ : state) {
    on = !on;
    for (const Kept& item : kept) {
      EnableMenuItem(item.popup, item.position, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
      free(strdup(""));
      CheckMenuItem(item.popup, item.position, MF_BYPOSITION | (on ? MF_CHECKED : MF_UNCHECKED));
      free(strdup(""));
    }
  }
  DestroyWindow(window);
}
BENCHMARK(BM_EnableCheck_Native)->Arg(200)->Arg(2000)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
