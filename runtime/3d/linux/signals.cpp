// SIGTERM and SIGINT set the quit flag, give the terminal back when a
// console session holds it, and then end the process by the signal itself,
// so that the parent sees how it ended.
#include "3d/linux/signals.h"

#include <csignal>

#include "3d/engine/key_table.h"
#include "core/posix/terminal_signals.h"
#include "core/terminal_restore.h"

namespace {

bool installed;

void on_signal(int number) {
  g_want_quit = 1;
  hvx_restore_terminal();
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

void hvx3d_install_signal_handlers() {
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = on_signal;
  // Another of the terminal's signals waits until this one has put the
  // terminal back and ended the process, as under the console's handlers.
  action.sa_mask = hvx_terminal_signals();
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
