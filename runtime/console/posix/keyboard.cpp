// INKEY$ and the key state of the polled keys, read from the terminal
// without ever blocking.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <halvex/console.h>

#include "console/posix/key_queue.h"
#include "console/posix/raw_mode.h"
#include "console/posix/terminal_hooks.h"
#include "console/posix/terminal_state.h"

namespace {

char inkey_buf[2];

// Raw mode could not be kept: one byte read with raw settings applied just
// for the read, then everything put back as it was.
int read_one_byte_briefly() {
  termios before{};
  if (tcgetattr(STDIN_FILENO, &before) != 0) return -1;
  termios raw = before;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  const int flags = fcntl(STDIN_FILENO, F_GETFL);
  if (flags != -1) fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
  unsigned char byte = 0;
  const bool got = read(STDIN_FILENO, &byte, 1) == 1;
  if (flags != -1) fcntl(STDIN_FILENO, F_SETFL, flags);
  tcsetattr(STDIN_FILENO, TCSANOW, &before);
  return got ? byte : -1;
}

}  // namespace

extern "C" {

const char* INKEY$(void) {
  inkey_buf[0] = '\0';
  hvx_term_install_hooks();
  if (!hvx_term_try_stdin_raw()) return inkey_buf;
  int byte = -1;
  if (g_terminal.stdin_raw_active) {
    hvx_term_drain_keys();
    byte = hvx_term_take_key();
  } else {
    byte = read_one_byte_briefly();
  }
  if (byte < 0) return inkey_buf;
  hvx_term_note_key_time(static_cast<unsigned char>(byte));
  inkey_buf[0] = static_cast<char>(byte);
  inkey_buf[1] = '\0';
  return inkey_buf;
}

void hvx_console_poll_input(void) {
  hvx_term_try_stdin_raw();
  if (g_terminal.stdin_raw_active) hvx_term_drain_keys();
}

int32_t hvx_console_vt_getkeystate(int32_t vk) {
  if (vk < 0 || vk > 255 || !g_terminal.stdin_raw_active) return -1;
  hvx_term_drain_keys();
  return hvx_term_key_recent(vk);
}

}  // extern "C"
