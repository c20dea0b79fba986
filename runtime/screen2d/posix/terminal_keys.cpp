#include "screen2d/terminal_keys.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "console/posix/job_control.h"

namespace {

// Read by the signal handler: plain values set before it is installed.
volatile sig_atomic_t g_fd = -1;
bool g_owned = false;
bool g_saved = false;
termios g_saved_attributes{};
termios g_raw_attributes{};
int g_saved_flags = 0;
struct sigaction g_previous_int {}, g_previous_term {};

void restore_terminal() {
  if (g_fd < 0 || !g_saved) return;
  tcsetattr(g_fd, TCSAFLUSH, &g_saved_attributes);
  fcntl(g_fd, F_SETFL, g_saved_flags);
}

void apply_raw() {
  tcsetattr(g_fd, TCSANOW, &g_raw_attributes);
  fcntl(g_fd, F_SETFL, g_saved_flags | O_NONBLOCK);
}

// Job control: the keyboard as it was while the process is stopped, raw
// again when it continues in the foreground (the shell may have reset it).
bool held_in_foreground() {
  if (g_fd < 0 || !g_saved) return false;
  const pid_t foreground = tcgetpgrp(g_fd);
  return foreground < 0 || foreground == getpgrp();
}

void give_back_on_stop() {
  if (held_in_foreground()) restore_terminal();
}

void take_again_on_continue() {
  if (held_in_foreground()) apply_raw();
}

void on_exit_restore() { hvx_2d_keys_close(); }

// The previous action is put back before raise, so the signal then takes its former course,
// normally ending the process.
void on_fatal_signal(int number) {
  restore_terminal();
  sigaction(number, number == SIGINT ? &g_previous_int : &g_previous_term, nullptr);
  raise(number);
}

// Runs once: a second pass would save on_fatal_signal as the previous action, and the handler
// would keep raising itself.
void install_signal_restore() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &g_previous_int);
  sigaction(SIGTERM, &action, &g_previous_term);
}

int open_keyboard(hvx_2d_key_source* source) {
  if (isatty(STDIN_FILENO)) {
    *source = hvx_2d_key_source::standard_input;
    return STDIN_FILENO;
  }
  // Reaches the keyboard when standard input is redirected. O_NOCTTY keeps the open from changing
  // the controlling terminal.
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY);
  if (fd < 0) return -1;
  if (!isatty(fd)) {
    close(fd);
    return -1;
  }
  // Marks a descriptor that must be closed later. Standard input is never closed.
  g_owned = true;
  *source = hvx_2d_key_source::controlling_tty;
  return fd;
}

}  // namespace

hvx_2d_key_source hvx_2d_keys_open() {
  hvx_2d_keys_close();
  hvx_2d_key_source source = hvx_2d_key_source::none;
  int fd = open_keyboard(&source);
  if (fd < 0) return hvx_2d_key_source::none;
  termios raw{};
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || tcgetattr(fd, &g_saved_attributes) != 0) {
    if (g_owned) close(fd);
    g_owned = false;
    return hvx_2d_key_source::none;
  }
  raw = g_saved_attributes;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  g_raw_attributes = raw;
  g_saved_flags = flags;
  install_signal_restore();
  hvx_term_hold({give_back_on_stop, take_again_on_continue});
  g_fd = fd;
  g_saved = true;
  if (tcsetattr(fd, TCSAFLUSH, &raw) != 0) {
    g_saved = false;
    hvx_2d_keys_close();
    return hvx_2d_key_source::none;
  }
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  static bool exit_hook = false;
  if (!exit_hook) exit_hook = std::atexit(on_exit_restore) == 0;
  return source;
}

void hvx_2d_keys_close() {
  restore_terminal();
  if (g_fd >= 0 && g_owned) close(g_fd);
  g_fd = -1;
  g_owned = false;
  g_saved = false;
}

bool hvx_2d_keys_open_now() { return g_fd >= 0 && g_saved; }

int hvx_2d_keys_read_byte() {
  if (!hvx_2d_keys_open_now()) return -1;
  unsigned char byte = 0;
  return read(g_fd, &byte, 1) == 1 ? byte : -1;
}

void hvx_2d_keys_wait() {
  if (!hvx_2d_keys_open_now()) return;
  pollfd watch{g_fd, POLLIN, 0};
  // A signal can interrupt poll, so the wait starts again. There is no time limit.
  while (poll(&watch, 1, -1) < 0) {
  }
}
