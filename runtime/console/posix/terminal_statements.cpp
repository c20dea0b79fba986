// LOCATE, COLOR, Beep and the inert compatibility statements.
#include <cstdio>

#include <halvex/console.h>
#include <halvex/strings.h>

#include "console/posix/terminal_hooks.h"
#include "console/posix/terminal_state.h"

namespace {

// Straight to the descriptor, so the bytes land between PRINT items, which
// flush per call.
void write_sequence(const char* format, int first, int second) {
  char sequence[32];
  const int length = std::snprintf(sequence, sizeof sequence, format, first, second);
  if (length > 0) hvx_term_write(hvx_console_output_fd(), sequence, static_cast<std::size_t>(length));
}

}  // namespace

extern "C" {

const char* LOCATE(int32_t row, int32_t column) {
  hvx_term_install_hooks();
  write_sequence("\033[%d;%dH", row, column);
  return hvx_empty_str;
}

// Only the low three bits count, in ANSI colour order.
const char* COLOR(int32_t foreground, int32_t background) {
  hvx_term_install_hooks();
  write_sequence("\033[%d;%dm", 30 + (foreground & 7), 40 + (background & 7));
  return hvx_empty_str;
}

int32_t Beep(void) {
  std::putc('\a', stdout);
  std::fflush(stdout);
  return 1;
}

int32_t SetConsoleCursorInfo(void*, const void*) { return 1; }

int32_t locate(void) { return 0; }

}  // extern "C"
