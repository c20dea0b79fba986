// INPUT: one line, from the standard input stream or from the keys the
// back end reads itself.
#include <halvex/console.h>

#include <cstdio>
#include <cstring>

#include "console/platform.h"

namespace {

char buffer[1024];

void read_stream_line() {
  // A read that found nothing waiting (a raw, non-blocking terminal) must
  // not keep later INPUTs from reading.
  std::clearerr(stdin);
  if (!std::fgets(buffer, sizeof buffer, stdin)) buffer[0] = '\0';
}

}  // namespace

extern "C" const char* hvx_input(const char* prompt) {
  if (prompt) hvx_print("%s", prompt);
  if (!hvx_console_read_typed_line(buffer, sizeof buffer)) read_stream_line();
  const std::size_t length = std::strlen(buffer);
  if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = '\0';
  return buffer;
}
