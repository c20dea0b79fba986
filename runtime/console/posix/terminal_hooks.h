// Putting the terminal back however the process ends: at exit and on the
// signals that end a process (SIGHUP, SIGINT, SIGQUIT, SIGTERM); a stop by
// job control is in job_control.h.
#pragma once

#include <signal.h>

// Installs the signal handlers and the exit hook, the first time only.
void hvx_term_install_hooks();

// Catches one signal with the terminal's mask: while one of its signals is
// handled the others wait, so that a second cannot come in before the first
// has put the terminal back, and terminal calls from the background do not
// stop the handler midway (SIGTTOU).
void hvx_term_catch(int signal_number, void (*handler)(int));

// Where a handler writes: the redirect descriptor, else standard output or
// standard error when it is a terminal; -1 when there is none.
int hvx_term_signal_fd();

// False while another process group has the terminal in the foreground:
// its settings are then the shell's to keep. Async-signal-safe.
bool hvx_term_in_foreground();

// Puts the keyboard and the screen back from a signal handler (this one's,
// or another layer's through core/terminal_restore.h); async-signal-safe.
void hvx_term_restore_for_signal();

// Keeps the terminal's signals waiting while the program changes what their
// handlers read.
class hvx_term_signals_held {
 public:
  hvx_term_signals_held();
  ~hvx_term_signals_held();
  hvx_term_signals_held(const hvx_term_signals_held&) = delete;
  hvx_term_signals_held& operator=(const hvx_term_signals_held&) = delete;

 private:
  sigset_t previous_;
};
