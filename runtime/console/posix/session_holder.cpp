#include "console/posix/session_holder.h"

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

// The shell may have put its own settings back while the process was
// stopped, however it was stopped, so raw mode is applied again in any case.
// The alternate screen comes back empty: the program draws it again.
// Continued in the background (bg), the terminal stays the shell's until a
// later continue in the foreground.
void take_again() {
  if (!hvx_term_in_foreground()) return;
  if (g_terminal.stdin_raw_active) hvx_term_apply_raw();
  if (g_terminal.given_back && g_terminal.alt_screen_active) {
    const int fd = hvx_term_signal_fd();
    if (fd >= 0) hvx_term_write_resume(fd);
  }
  g_terminal.given_back = 0;
}

}  // namespace

const hvx_term_holder hvx_term_session_holder{give_back, take_again};
