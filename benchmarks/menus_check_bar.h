// The library's half of the enable-and-check benchmark, the same on both
// back ends: a bar of N check items in 10 drop-downs, each inside the
// drop-down's popup, then every item greyed or enabled and checked or
// unchecked by identifier.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <halvex/menus.h>
#include <halvex/window.h>

namespace hvxbench {

inline constexpr int kCheckTitles = 10;
inline constexpr int kFirstCheckId = 1000;

inline int32_t library_check_bar(int items) {
  int32_t window = hvx_openwindow(20, 20, 640, 480, 0, 0, "bench", nullptr);
  char text[32];
  hvx_beginmenu(window);
  for (int t = 0; t < kCheckTitles; ++t) {
    std::snprintf(text, sizeof text, "Menu %d", t);
    hvx_menutitle(text);
    hvx_beginpopup("Checks");
    for (int i = t; i < items; i += kCheckTitles) {
      std::snprintf(text, sizeof text, "Item %d", i);
      hvx_menuitem(text, 0, kFirstCheckId + i);
    }
    hvx_endpopup();
  }
  hvx_endmenu();
  return window;
}

inline void enable_and_check_every_item(benchmark::State& state, int32_t window, int items) {
  int32_t on = 0;
  for (auto _ : state) {
    on = 1 - on;
    for (int i = 0; i < items; ++i) {
      free(ENABLEMENUITEM(window, kFirstCheckId + i, on));
      free(CHECKMENUITEM(window, kFirstCheckId + i, on));
    }
  }
}

}  // namespace hvxbench
