#include "console/posix/terminal_state.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr char enter_sequence[] = "\033[?1049h\033[?25l\033[3J\033[2J\033[H";
constexpr char restore_after_alt[] = "\033[0m\033[?25h\033[?1049l\n";
constexpr char restore_plain[] = "\033[0m\033[?25h\n";
constexpr char resume_sequence[] = "\033[?1049h\033[?25l";

// A signal handler waits at most this long for room, this many times. Why
// not restart stopped output instead: TCOON undoes only a tcflow stop, not
// Ctrl-S, and a terminal nobody reads would still hold the write.
constexpr int signal_wait_ms = 100;
constexpr int signal_waits = 4;

bool broken(short events) { return (events & (POLLERR | POLLHUP | POLLNVAL)) != 0; }

// False when the terminal can take no more at all (hung up, closed).
bool wait_for_room(int fd) {
  for (;;) {
    pollfd room{fd, POLLOUT, 0};
    if (poll(&room, 1, -1) > 0) return !broken(room.revents);
    if (errno != EINTR && errno != EAGAIN) return false;
  }
}

bool would_block() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

hvx_terminal_state g_terminal;

void hvx_term_write(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    // The keyboard's non-blocking flag is shared with an output descriptor
    // opened on the same terminal: wait for room instead of dropping bytes.
    if (written < 0 && would_block()) {
      if (!wait_for_room(fd)) return;
      continue;
    }
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Writes only once poll finds room, so that a descriptor that blocks cannot
// hold the handler either.
void hvx_term_write_briefly(int fd, const char* bytes, std::size_t length) {
  for (int waits_left = signal_waits; length > 0 && waits_left > 0;) {
    pollfd room{fd, POLLOUT, 0};
    const int ready = poll(&room, 1, signal_wait_ms);
    if (ready < 0 && errno != EINTR) return;
    if (ready <= 0 || !(room.revents & POLLOUT)) {
      --waits_left;
      continue;
    }
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && (errno == EINTR || would_block())) {
      --waits_left;
      continue;
    }
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// The 1 taken off keeps the terminating NUL from being sent.
void hvx_term_write_enter(int fd) { hvx_term_write(fd, enter_sequence, sizeof enter_sequence - 1); }

void hvx_term_write_restore(int fd, hvx_term_writer writer) {
  if (g_terminal.alt_screen_active) {
    writer(fd, restore_after_alt, sizeof restore_after_alt - 1);
  } else {
    writer(fd, restore_plain, sizeof restore_plain - 1);
  }
}

void hvx_term_write_resume(int fd) {
  hvx_term_write_briefly(fd, resume_sequence, sizeof resume_sequence - 1);
}
