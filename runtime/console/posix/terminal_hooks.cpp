#include "console/posix/terminal_hooks.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include <halvex/console.h>

#include "console/posix/raw_mode.h"
#include "console/posix/terminal_state.h"

namespace {

bool hooks_installed = false;

// The signal again with its default action, so that the process ends with
// that signal's status.
void on_signal(int signal_number) {
  hvx_term_restore_for_signal();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

// Only async-signal-safe calls: the keyboard's attributes and flags back,
// then the restore sequence.
void hvx_term_restore_for_signal() {
  hvx_term_leave_raw();
  const int fd = g_terminal.redir_fd >= 0    ? g_terminal.redir_fd
                 : isatty(STDOUT_FILENO)   ? STDOUT_FILENO
                 : isatty(STDERR_FILENO)   ? STDERR_FILENO
                                           : -1;
  if (fd >= 0) hvx_term_write_restore(fd);
}

void hvx_term_install_hooks() {
  if (hooks_installed) return;
  hooks_installed = true;
  struct sigaction action{};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  std::atexit(hvx_console_shutdown_tty);
}

extern "C" void hvx_console_shutdown_tty(void) {
  hvx_term_leave_raw();
  if (g_terminal.redir_fd >= 0) {
    hvx_term_write_restore(g_terminal.redir_fd);
    return;
  }
  if (isatty(STDOUT_FILENO)) {
    hvx_term_write_restore(STDOUT_FILENO);
  } else if (isatty(STDERR_FILENO)) {
    hvx_term_write_restore(STDERR_FILENO);
  }
}
