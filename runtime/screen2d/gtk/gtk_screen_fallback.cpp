/*
 * Stands in for the window when no display can be used: it picks a keyboard source, tells the user
 * on standard error how to leave, and hands out keys read from the terminal. If no terminal could
 * be opened, a single blank is given instead, so a program waiting for a key can finish
 * unattended. The start opens the terminal and the end closes it and allows the blank again.
 */
#include "screen2d/gtk/gtk_screen_fallback.h"

#include <cstdio>

#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/terminal_keys.h"

namespace {

bool g_blank_key_given = false;

const char* opening_line(hvx_2d_key_source source) {
  switch (source) {
    case hvx_2d_key_source::none:
      return "hvx: 2D stub: no keyboard tty (stdin nor /dev/tty); GETKEY will auto-exit once "
             "(non-interactive).\n";
    case hvx_2d_key_source::controlling_tty:
      return "hvx: 2D stub: stdin is not a TTY; reading keys from /dev/tty \u2014 press any key "
             "there to exit.\n";
    case hvx_2d_key_source::standard_input:
      break;
  }
  return "hvx: 2D stub: press any key in this terminal to exit (no real framebuffer).\n";
}

}  // namespace

void hvx_2d_fallback_start(int width, int height, int depth) {
  // The keys are opened first, as the message depends on which source was found.
  std::fputs(opening_line(hvx_2d_keys_open()), stderr);
  if (hvx_2d_verbose())
    std::fprintf(stderr,
                 "hvx: CREATESCREEN stub (%dx%d, %dbpp): no GTK window (no display / init "
                 "failed); terminal / synthetic GETKEY only.\n",
                 width, height, depth);
}

void hvx_2d_fallback_end() {
  hvx_2d_keys_close();
  g_blank_key_given = false;
}

const char* hvx_2d_fallback_getkey() {
  // The returned text is overwritten by the next call. An empty string means that no key was read.
  static char key[2];
  key[0] = '\0';
  if (hvx_2d_keys_open_now()) {
    int byte = hvx_2d_keys_read_byte();
    if (byte >= 0) {
      key[0] = static_cast<char>(byte);
      key[1] = '\0';
    }
    return key;
  }
  if (!g_blank_key_given) {
    g_blank_key_given = true;
    key[0] = ' ';
    key[1] = '\0';
  }
  return key;
}

void hvx_2d_fallback_waitkey() { hvx_2d_keys_wait(); }
