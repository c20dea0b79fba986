// Start-up of the GTK back end and the toolkit's first use.
#include <gtk/gtk.h>

#include <cstdio>

#include <halvex/program.h>

#include "gtk/input/gtk_keyboard.h"
#include "gtk/menus/gtk_menu_proxy.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

bool g_toolkit_ready = false;

bool start_toolkit(int* argc, char*** argv) {
  hvx_gtk_strip_menu_proxy();
  if (!gtk_init_check(argc, argv)) return false;
  g_toolkit_ready = true;
  hvx_gtk_install_key_filter();
  return true;
}

}  // namespace

bool hvx_gtk_ensure_toolkit() { return g_toolkit_ready || start_toolkit(nullptr, nullptr); }

bool hvx_gtk_toolkit_ready() { return g_toolkit_ready; }

void hvx_gtk_process_pending() {
  if (!g_toolkit_ready) return;
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

extern "C" void hvx_init(int argc, char** argv) {
  std::fflush(stderr);
  if (g_toolkit_ready) return;
  // No display is not an error yet: the first window reports it.
  start_toolkit(&argc, &argv);
}
