// The program's message loop, waiting with events flowing, and sleeping.
#include <gtk/gtk.h>

#include <halvex/window.h>

#include "core/window/backend.h"
#include "core/window/layer_hooks.h"
#include "core/program_state.h"
#include "gtk/window/gtk_first_show.h"
#include "gtk/window/gtk_loading_window.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

constexpr int kEventsPerPass = 16;

}  // namespace

// Without a toolkit, the console's input is what waits.
void hvx_backend_dispatch_pending() {
  if (auto poll = hvx_hooks().console.poll_input; poll && !hvx_gtk_toolkit_ready()) poll();
  hvx_gtk_process_pending();
}

void hvx_backend_pause() { g_usleep(500); }

extern "C" {

int32_t hvx_message_loop(void) {
  const int32_t main_window = g_main_window_handle;
  hvx_gtk_first_show_pass();
  hvx_gtk_loading_window_dismiss();
  if (!hvx_gtk_toolkit_ready()) return 0;
  for (int i = 0; i < kEventsPerPass && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
  // Sleeps until the next event only when nothing is left to do; a pass that
  // closed the main window returns at once, so that the program's loop sees
  // it closed instead of waiting for an event that may never come.
  if (!gtk_events_pending() && g_main_window_handle == main_window) gtk_main_iteration_do(TRUE);
  return 0;
}

// Window events wait for the message loop; only a 2D screen is serviced.
void Sleep(int32_t ms) {
  if (auto service = hvx_hooks().screen.before_sleep) service();
  if (ms > 0) g_usleep(static_cast<gulong>(ms) * 1000);
}

}  // extern "C"
