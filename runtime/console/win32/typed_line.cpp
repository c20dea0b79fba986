// INPUT from the console's keys, read as characters. With line input off
// the console gives Enter as a lone carriage return, which the standard
// input stream holds back until the next key to see whether a line feed
// follows; read here, it ends the line at once, as a terminal's Enter does.
#include <windows.h>

#include <io.h>

#include <cstdio>

#include "console/platform.h"

namespace {

// Standard input when it is a console reading key by key; null otherwise
// (a pipe, a file, or a console that edits lines itself).
HANDLE console_without_line_input() {
  const int descriptor = _fileno(stdin);
  if (descriptor < 0) return nullptr;
  HANDLE in = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  if (!GetConsoleMode(in, &mode) || (mode & ENABLE_LINE_INPUT)) return nullptr;
  return in;
}

// The next character's byte in the console's input code page, Enter as a
// line feed; -1 when the read failed.
int next_byte(HANDLE in) {
  char byte = 0;
  DWORD count = 0;
  if (!ReadConsoleA(in, &byte, 1, &count, nullptr) || count != 1) return -1;
  return byte == '\r' ? '\n' : static_cast<unsigned char>(byte);
}

}  // namespace

bool hvx_console_read_typed_line(char* line, std::size_t size) {
  HANDLE in = console_without_line_input();
  if (!in) return false;
  std::size_t length = 0;
  while (length + 1 < size) {
    const int byte = next_byte(in);
    if (byte < 0) break;
    line[length++] = static_cast<char>(byte);
    if (byte == '\n') break;
  }
  line[length] = '\0';
  return true;
}
