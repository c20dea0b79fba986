// A console session on the controlling terminal: the alternate screen, the
// standard streams pointed at the terminal, and the keyboard in raw mode.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <halvex/console.h>

#include "console/platform.h"
#include "console/posix/key_queue.h"
#include "console/posix/raw_mode.h"
#include "console/posix/terminal_hooks.h"
#include "console/posix/terminal_state.h"
#include "core/window/layer_hooks.h"
#include "core/terminal_restore.h"

int32_t hvx_console_tty_active = 0;

namespace {

void enter_alternate_screen(int fd) {
  hvx_term_write_enter(fd);
  g_terminal.alt_screen_active = 1;
}

void close_unless_standard(int fd) {
  if (fd != STDOUT_FILENO && fd != STDERR_FILENO) close(fd);
}

// No terminal to open: write to what there is.
void use_existing_descriptor() {
  if (g_terminal.redir_fd < 0 && isatty(STDERR_FILENO)) {
    g_terminal.redir_fd = STDERR_FILENO;
    g_terminal.redir_owned = false;
  }
  const int fd = g_terminal.redir_fd >= 0 ? g_terminal.redir_fd : STDOUT_FILENO;
  if (isatty(fd)) enter_alternate_screen(fd);
}

// Standard output could not be re-pointed: the terminal is written to
// directly.
void write_terminal_directly(int terminal) {
  if (g_terminal.redir_fd >= 0) {
    close_unless_standard(terminal);
    return;
  }
  g_terminal.redir_fd = terminal;
  g_terminal.redir_owned = true;
  enter_alternate_screen(terminal);
}

bool point_output_at(int terminal) {
  const int saved_out = dup(STDOUT_FILENO);
  const int saved_err = dup(STDERR_FILENO);
  if (saved_out < 0 || saved_err < 0) {
    if (saved_out >= 0) close(saved_out);
    if (saved_err >= 0) close(saved_err);
    return false;
  }
  if (dup2(terminal, STDOUT_FILENO) < 0 || dup2(terminal, STDERR_FILENO) < 0) {
    dup2(saved_out, STDOUT_FILENO);
    dup2(saved_err, STDERR_FILENO);
    close(saved_out);
    close(saved_err);
    return false;
  }
  g_terminal.saved_outfd = saved_out;
  g_terminal.saved_errfd = saved_err;
  return true;
}

// Standard output is not the terminal (a file, a pipe): the session moves
// it and standard error to the terminal for its duration.
void open_on_controlling_terminal() {
  const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (terminal < 0) {
    use_existing_descriptor();
    return;
  }
  // What the program printed so far belongs where the streams pointed.
  std::fflush(stdout);
  std::fflush(stderr);
  if (!point_output_at(terminal)) {
    write_terminal_directly(terminal);
    return;
  }
  close_unless_standard(terminal);
  enter_alternate_screen(STDOUT_FILENO);
}

void restore_standard_output() {
  if (g_terminal.saved_outfd >= 0) {
    hvx_term_write_restore(STDOUT_FILENO);
    std::fflush(stdout);
    dup2(g_terminal.saved_outfd, STDOUT_FILENO);
    close(g_terminal.saved_outfd);
    g_terminal.saved_outfd = -1;
  }
  if (g_terminal.saved_errfd >= 0) {
    dup2(g_terminal.saved_errfd, STDERR_FILENO);
    close(g_terminal.saved_errfd);
    g_terminal.saved_errfd = -1;
  }
}

void release_redirect() {
  if (g_terminal.redir_fd < 0) return;
  hvx_term_write_restore(g_terminal.redir_fd);
  if (g_terminal.redir_owned) close(g_terminal.redir_fd);
  g_terminal.redir_fd = -1;
  g_terminal.redir_owned = false;
}

bool display_available() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

void end_session() { hvx_closeconsole(); }

}  // namespace

// With a display the program's text goes to its standard output as it is:
// no session.
void hvx_console_platform_open() {
  if (display_available()) return;
  hvx_console_tty_active = 1;
  hvx_console_open_posix();
  hvx_hooks().console.end_session = end_session;
  hvx_hooks().console.poll_input = hvx_console_poll_input;
  hvx_set_terminal_restore(hvx_term_restore_for_signal);
}

void hvx_console_platform_close() {
  hvx_console_close_posix();
  hvx_console_tty_active = 0;
  hvx_hooks().console.end_session = nullptr;
  hvx_hooks().console.poll_input = nullptr;
  hvx_set_terminal_restore(nullptr);
}

extern "C" {

int32_t hvx_console_open_posix(void) {
  hvx_term_install_hooks();
  if (g_terminal.saved_outfd >= 0 || isatty(STDOUT_FILENO)) {
    if (isatty(STDOUT_FILENO)) enter_alternate_screen(STDOUT_FILENO);
  } else {
    open_on_controlling_terminal();
  }
  hvx_term_try_stdin_raw();
  return 0;
}

void hvx_console_close_posix(void) {
  const bool wrote_to_standard_output =
      g_terminal.alt_screen_active && g_terminal.saved_outfd < 0 && g_terminal.redir_fd < 0;
  hvx_term_leave_raw();
  hvx_term_restore_stdin();
  restore_standard_output();
  std::fflush(stdout);
  std::fflush(stderr);
  release_redirect();
  if (wrote_to_standard_output) hvx_term_write_restore(STDOUT_FILENO);
  hvx_term_clear_queue();
  g_terminal.alt_screen_active = 0;
  g_terminal.given_back = 0;
}

int hvx_console_output_fd(void) {
  return g_terminal.redir_fd >= 0 ? g_terminal.redir_fd : STDOUT_FILENO;
}

int32_t hvx_console_using_tty_redir(void) { return g_terminal.redir_fd >= 0 ? 1 : 0; }

}  // extern "C"
