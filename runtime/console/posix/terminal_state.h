// The terminal session's state: one instance for the process, read by the
// signal handler, so its fields are plain values written in one place each.
#pragma once

#include <signal.h>
#include <termios.h>

#include <cstddef>

struct hvx_terminal_state {
  // Written to directly when standard output could not be the terminal.
  int redir_fd = -1;
  bool redir_owned = false;
  // The process's own descriptors while 0, 1 and 2 point at the terminal.
  int saved_infd = -1;
  int saved_outfd = -1;
  int saved_errfd = -1;
  // Set once the enter sequence reached a terminal: the restore sequence
  // then leaves the alternate screen too.
  volatile sig_atomic_t alt_screen_active = 0;
  volatile sig_atomic_t stdin_raw_active = 0;
  termios stdin_saved_termios{};
  int stdin_saved_flags = -1;
};

extern hvx_terminal_state g_terminal;

// Writes all of the bytes, retrying interrupted and short writes;
// async-signal-safe.
void hvx_term_write(int fd, const char* bytes, std::size_t length);
void hvx_term_write_enter(int fd);
// The restore sequence chosen by the alternate-screen flag as it is now.
void hvx_term_write_restore(int fd);
