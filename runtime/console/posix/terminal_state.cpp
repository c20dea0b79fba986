/*
 * Holds the process's one terminal record and writes to descriptors directly, past stdio, so that
 * signal handlers can use it too. The enter and restore writers hand fixed escape sequences to
 * hvx_term_write. A restore must be written while alt_screen_active still has the session's value.
 */
#include "console/posix/terminal_state.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr char enter_sequence[] = "\033[?1049h\033[?25l\033[3J\033[2J\033[H";
constexpr char restore_after_alt[] = "\033[0m\033[?25h\033[?1049l\n";
constexpr char restore_plain[] = "\033[0m\033[?25h\n";

}  // namespace

hvx_terminal_state g_terminal;

void hvx_term_write(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    // The keyboard's non-blocking flag is shared with an output descriptor
    // opened on the same terminal: wait for room instead of dropping bytes.
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd room{fd, POLLOUT, 0};
      // Each wait lasts at most a second; on a timeout or error the remaining bytes are dropped.
      if (poll(&room, 1, 1000) > 0) continue;
      return;
    }
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// The 1 taken off keeps the terminating NUL from being sent.
void hvx_term_write_enter(int fd) { hvx_term_write(fd, enter_sequence, sizeof enter_sequence - 1); }

void hvx_term_write_restore(int fd) {
  if (g_terminal.alt_screen_active) {
    hvx_term_write(fd, restore_after_alt, sizeof restore_after_alt - 1);
  } else {
    hvx_term_write(fd, restore_plain, sizeof restore_plain - 1);
  }
}
