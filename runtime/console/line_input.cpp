// INPUT: one line from the standard input stream.
#include <halvex/console.h>

#include <cstdio>
#include <cstring>

namespace {
char buffer[1024];
}

extern "C" const char* hvx_input(const char* prompt) {
  if (prompt) hvx_print("%s", prompt);
  // A read that found nothing waiting (a raw, non-blocking terminal) must
  // not keep later INPUTs from reading.
  std::clearerr(stdin);
  if (!std::fgets(buffer, sizeof buffer, stdin)) {
    buffer[0] = '\0';
    return buffer;
  }
  const std::size_t length = std::strlen(buffer);
  if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = '\0';
  return buffer;
}
