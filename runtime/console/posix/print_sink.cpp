// PRINT's bytes on Linux: the standard output stream, or the terminal
// descriptor itself while the session writes to it directly; code page 437
// text as UTF-8 where a terminal shows it.
#include "console/platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <halvex/console.h>

#include "console/cp437.h"
#include "console/posix/terminal_state.h"

namespace {

constexpr char erase_to_line_end[] = "\033[K";

// A call's bytes when they do not go through the standard stream.
char pending[256];
std::size_t pending_length = 0;

// While the keyboard is raw its descriptor is non-blocking, and a
// terminal's output descriptors usually share that state: the standard
// stream would drop what a slow terminal cannot take at once. So then, as
// when the session writes to the terminal directly, a call's bytes gather
// here and go out with writes that wait for room.
bool writes_directly() {
  return hvx_console_using_tty_redir() || g_terminal.stdin_raw_active;
}

void write_pending() {
  if (pending_length == 0) return;
  hvx_term_write(hvx_console_output_fd(), pending, pending_length);
  pending_length = 0;
}

void put_bytes(const char* bytes, std::size_t length) {
  if (length == 0) return;
  if (!writes_directly()) {
    std::fwrite(bytes, 1, length, stdout);
    return;
  }
  if (pending_length + length > sizeof pending) write_pending();
  if (length >= sizeof pending) {
    hvx_term_write(hvx_console_output_fd(), bytes, length);
    return;
  }
  std::memcpy(pending + pending_length, bytes, length);
  pending_length += length;
}

}  // namespace

void hvx_print_put_byte(unsigned char byte) {
  if (writes_directly()) {
    put_bytes(reinterpret_cast<const char*>(&byte), 1);
  } else {
    std::putc(byte, stdout);
  }
}

void hvx_print_put_text(const char* text, std::size_t length) { put_bytes(text, length); }

// Unset, the text is translated when it goes to a terminal, which shows
// UTF-8.
bool hvx_print_translates_cp437() {
  const hvx_cp437_setting setting = hvx_cp437_translation_setting();
  if (setting != hvx_cp437_setting::unset) return setting == hvx_cp437_setting::on;
  if (isatty(hvx_console_output_fd())) return true;
  return std::getenv("TERM") && (isatty(STDOUT_FILENO) || isatty(STDERR_FILENO));
}

bool hvx_print_put_cp437(const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char utf8[3];
    const std::size_t count = hvx_cp437_utf8(static_cast<unsigned char>(text[i]), utf8);
    for (std::size_t j = 0; j < count; ++j) hvx_print_put_byte(utf8[j]);
  }
  return true;
}

void hvx_print_end(bool unfinished_line) {
  // What the program wrote to the stream itself comes first.
  if (!hvx_console_using_tty_redir()) std::fflush(stdout);
  write_pending();
  if (unfinished_line && hvx_console_tty_active && isatty(hvx_console_output_fd())) {
    hvx_term_write(hvx_console_output_fd(), erase_to_line_end, sizeof erase_to_line_end - 1);
  }
}
