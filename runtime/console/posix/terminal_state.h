// The terminal session's state: one instance for the process, read by the
// signal handlers, so its fields are plain values written in one place each.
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
  // Set while a stop has handed the terminal back to the shell, until the
  // process is continued in the foreground and takes it again. The flags
  // above keep saying what the session wants meanwhile.
  volatile sig_atomic_t given_back = 0;
};

extern hvx_terminal_state g_terminal;

using hvx_term_writer = void (*)(int fd, const char* bytes, std::size_t length);

// Writes all of the bytes, retrying interrupted and short writes and
// waiting for room as long as it takes: output stopped with Ctrl-S holds
// the writer, it loses nothing. Async-signal-safe, but may wait for ever.
void hvx_term_write(int fd, const char* bytes, std::size_t length);
// The same for a signal handler, which must not wait for ever: it gives up
// after a short while without room, and the bytes left are lost.
void hvx_term_write_briefly(int fd, const char* bytes, std::size_t length);

void hvx_term_write_enter(int fd);
// The restore sequence chosen by the alternate-screen flag as it is now.
void hvx_term_write_restore(int fd, hvx_term_writer writer = hvx_term_write);
// Back to the alternate screen with the cursor hidden after a stop; from a
// signal handler.
void hvx_term_write_resume(int fd);
