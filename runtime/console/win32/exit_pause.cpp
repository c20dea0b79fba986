// Keeps a console window the program made for itself open after it ends,
// so that its last output can be read.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include <halvex/console.h>

namespace {

bool pause_switched_off() {
  const char* setting = std::getenv("HVX_NO_EXIT_PAUSE");
  return setting && setting[0] == '1';
}

// Another process on the console (the command prompt that started the
// program) keeps the window open anyway.
bool alone_on_console() {
  DWORD processes[8];
  return GetConsoleProcessList(processes, 8) == 1;
}

void wait_for_key_press(HANDLE in) {
  DWORD mode = 0;
  if (GetConsoleMode(in, &mode)) {
    SetConsoleMode(in, mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
  }
  FlushConsoleInputBuffer(in);
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputA(in, &record, 1, &count) || count == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace

extern "C" void hvx_win_pause_if_orphan_console(void) {
  if (pause_switched_off() || !GetConsoleWindow() || !alone_on_console()) return;
  std::fputs("\nPress any key to close...\n", stderr);
  std::fflush(stderr);
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (in && in != INVALID_HANDLE_VALUE) wait_for_key_press(in);
}
