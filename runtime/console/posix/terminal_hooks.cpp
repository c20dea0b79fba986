#include "console/posix/terminal_hooks.h"

#include <unistd.h>

#include <cstdlib>

#include <halvex/console.h>

#include "console/posix/raw_mode.h"
#include "console/posix/session_holder.h"
#include "console/posix/terminal_state.h"
#include "core/posix/terminal_signals.h"

namespace {

bool hooks_installed = false;

// The signal again with its default action, so that the process ends with
// that signal's status.
void on_ending_signal(int signal_number) {
  hvx_term_restore_for_signal();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

void hvx_term_catch(int signal_number, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  action.sa_mask = hvx_terminal_signals();
  sigaddset(&action.sa_mask, SIGTTOU);
  // A stop and a continue return to the program: its reads go on.
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

int hvx_term_signal_fd() {
  return g_terminal.redir_fd >= 0    ? g_terminal.redir_fd
         : isatty(STDOUT_FILENO)   ? STDOUT_FILENO
         : isatty(STDERR_FILENO)   ? STDERR_FILENO
                                   : -1;
}

bool hvx_term_in_foreground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground < 0 || foreground == getpgrp();
}

// Only async-signal-safe calls: the keyboard's attributes and flags back,
// then the restore sequence, written so that stopped output cannot keep the
// process from ending.
void hvx_term_restore_for_signal() {
  // A stop gave the terminal back already, and it has not been ours since.
  if (g_terminal.given_back) return;
  if (hvx_term_in_foreground()) hvx_term_leave_raw();
  const int fd = hvx_term_signal_fd();
  if (fd >= 0) hvx_term_write_restore(fd, hvx_term_write_briefly);
}

void hvx_term_install_hooks() {
  if (hooks_installed) return;
  hooks_installed = true;
  for (int number : hvx_ending_signals) hvx_term_catch(number, on_ending_signal);
  hvx_term_hold(hvx_term_session_holder);
  std::atexit(hvx_console_shutdown_tty);
}

hvx_term_signals_held::hvx_term_signals_held() {
  const sigset_t held = hvx_terminal_signals();
  sigprocmask(SIG_BLOCK, &held, &previous_);
}

hvx_term_signals_held::~hvx_term_signals_held() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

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
