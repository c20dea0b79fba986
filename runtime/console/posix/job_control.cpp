#include "console/posix/job_control.h"

#include <errno.h>
#include <signal.h>

#include "console/posix/raw_mode.h"
#include "console/posix/terminal_hooks.h"
#include "console/posix/terminal_state.h"

namespace {

// Cooked keyboard, main screen, cursor shown; only what the process took,
// and only while the terminal is its to change.
void give_back() {
  if (g_terminal.given_back || !hvx_term_in_foreground()) return;
  if (!g_terminal.stdin_raw_active && !g_terminal.alt_screen_active) return;
  if (g_terminal.stdin_raw_active) hvx_term_apply_saved();
  const int fd = hvx_term_signal_fd();
  if (fd >= 0) hvx_term_write_restore(fd, hvx_term_write_briefly);
  g_terminal.given_back = 1;
}

// The stop itself, by the default action, with the handler back in place
// for the next one once the process continues.
void stop_by_default() {
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  hvx_term_catch(SIGTSTP, hvx_term_on_stop);
}

// The shell may have put its own settings back while the process was
// stopped, however it was stopped, so raw mode is applied again in any case.
// The alternate screen comes back empty: the program draws it again.
void take_again() {
  if (g_terminal.stdin_raw_active) hvx_term_apply_raw();
  if (g_terminal.given_back && g_terminal.alt_screen_active) {
    const int fd = hvx_term_signal_fd();
    if (fd >= 0) hvx_term_write_resume(fd);
  }
  g_terminal.given_back = 0;
}

}  // namespace

// Both return to the program, which may be between a call and its errno.
void hvx_term_on_stop(int) {
  const int saved_errno = errno;
  give_back();
  stop_by_default();
  errno = saved_errno;
}

// Continued in the background (bg), the terminal stays the shell's until a
// later continue in the foreground.
void hvx_term_on_continue(int) {
  const int saved_errno = errno;
  if (hvx_term_in_foreground()) take_again();
  errno = saved_errno;
}
