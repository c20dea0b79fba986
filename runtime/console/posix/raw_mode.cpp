#include "console/posix/raw_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <halvex/console.h>

#include "console/posix/terminal_hooks.h"
#include "console/posix/terminal_state.h"

namespace {

int open_terminal_for_input() {
  const int fd = open("/dev/tty", O_RDWR | O_CLOEXEC);
  return fd >= 0 ? fd : open("/dev/tty", O_RDONLY | O_CLOEXEC);
}

// Standard input from the controlling terminal, keeping the old one.
void take_stdin_from_terminal() {
  const int terminal = open_terminal_for_input();
  if (terminal < 0) return;
  // Taken before dup2, which closes the old descriptor 0.
  const int saved = dup(STDIN_FILENO);
  if (saved < 0) {
    close(terminal);
    return;
  }
  if (dup2(terminal, STDIN_FILENO) < 0) {
    close(terminal);
    close(saved);
    return;
  }
  g_terminal.saved_infd = saved;
  // If open itself returned descriptor 0, closing it would close the new standard input.
  if (terminal != STDIN_FILENO) close(terminal);
}

void enter_raw() {
  if (tcgetattr(STDIN_FILENO, &g_terminal.stdin_saved_termios) != 0) return;
  g_terminal.stdin_saved_flags = fcntl(STDIN_FILENO, F_GETFL);
  hvx_term_apply_raw();
  g_terminal.stdin_raw_active = 1;
}

}  // namespace

bool hvx_term_try_stdin_raw() {
  if (g_terminal.saved_infd < 0 && !isatty(STDIN_FILENO)) take_stdin_from_terminal();
  if (!isatty(STDIN_FILENO)) return false;
  if (!g_terminal.stdin_raw_active) {
    const hvx_term_signals_held held;
    enter_raw();
  }
  return true;
}

void hvx_term_apply_raw() {
  // Only echo and line editing go: Ctrl-C still interrupts, output is still
  // processed, and reads still return what is there.
  termios raw = g_terminal.stdin_saved_termios;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  if (g_terminal.stdin_saved_flags != -1) {
    fcntl(STDIN_FILENO, F_SETFL, g_terminal.stdin_saved_flags | O_NONBLOCK);
  }
}

void hvx_term_apply_saved() {
  if (g_terminal.stdin_saved_flags != -1) fcntl(STDIN_FILENO, F_SETFL, g_terminal.stdin_saved_flags);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal.stdin_saved_termios);
}

void hvx_term_leave_raw() {
  const hvx_term_signals_held held;
  if (!g_terminal.stdin_raw_active) return;
  // After a stop gave the settings back they are the shell's: changing them
  // from the background would only stop the process again.
  if (!g_terminal.given_back) hvx_term_apply_saved();
  g_terminal.stdin_raw_active = 0;
  g_terminal.stdin_saved_flags = -1;
}

void hvx_term_restore_stdin() {
  if (g_terminal.saved_infd < 0) return;
  dup2(g_terminal.saved_infd, STDIN_FILENO);
  close(g_terminal.saved_infd);
  g_terminal.saved_infd = -1;
}

extern "C" int32_t hvx_console_ensure_stdin_raw(void) { return hvx_term_try_stdin_raw() ? 1 : 0; }
