// A console for a GUI-subsystem program: the one it was started from, or a
// new one, set up for code page 437 text and key-at-a-time input.
#include <windows.h>

#include <io.h>

#include <cstdio>

#include "console/platform.h"

namespace {

int hvx_win_console_ready = 0;

void reopen_streams() {
  std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
  std::freopen("CONIN$", "r", stdin);
}

// The streams' own handles may be write-only or read-only, and a console
// program's standard handles follow them; reading the screen buffer and the
// modes needs both rights. The process's standard handles become
// read-write handles of the console, kept until the process ends.
void point_standard_handles_at_console() {
  const DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  const DWORD rights = GENERIC_READ | GENERIC_WRITE;
  HANDLE out = CreateFileA("CONOUT$", rights, shared, nullptr, OPEN_EXISTING, 0, nullptr);
  if (out != INVALID_HANDLE_VALUE) {
    SetStdHandle(STD_OUTPUT_HANDLE, out);
    SetStdHandle(STD_ERROR_HANDLE, out);
  }
  HANDLE in = CreateFileA("CONIN$", rights, shared, nullptr, OPEN_EXISTING, 0, nullptr);
  if (in != INVALID_HANDLE_VALUE) SetStdHandle(STD_INPUT_HANDLE, in);
}

bool stdout_is_character_device() { return _isatty(_fileno(stdout)) != 0; }

bool valid(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE; }

void attach_streams() {
  if (!GetConsoleWindow() && !AttachConsole(ATTACH_PARENT_PROCESS)) AllocConsole();
  reopen_streams();
  if (stdout_is_character_device()) return;
  // Attached to something that gives no console output: a console of our own.
  FreeConsole();
  AllocConsole();
  reopen_streams();
}

void shape_output(HANDLE out) {
  SetConsoleScreenBufferSize(out, COORD{80, 32});
  SMALL_RECT window{0, 0, 79, 29};
  SetConsoleWindowInfo(out, TRUE, &window);
  DWORD mode = 0;
  if (GetConsoleMode(out, &mode)) {
    SetConsoleMode(out, mode & ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_PROCESSING));
  }
}

void keys_one_at_a_time(HANDLE in) {
  DWORD mode = 0;
  if (GetConsoleMode(in, &mode)) {
    SetConsoleMode(in, mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
  }
}

void set_up_once() {
  attach_streams();
  point_standard_handles_at_console();
  SetConsoleOutputCP(437);
  SetConsoleCP(437);
  if (HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); valid(out)) shape_output(out);
  if (HANDLE in = GetStdHandle(STD_INPUT_HANDLE); valid(in)) keys_one_at_a_time(in);
  hvx_win_console_ready = 1;
}

void clear_screen(HANDLE out) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterA(out, ' ', cells, COORD{0, 0}, &done);
  FillConsoleOutputAttribute(out, info.wAttributes, cells, COORD{0, 0}, &done);
  SetConsoleCursorPosition(out, COORD{0, 0});
}

}  // namespace

void hvx_console_platform_open() {
  if (!hvx_win_console_ready) set_up_once();
  if (HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); valid(out)) clear_screen(out);
}

// The console stays attached and set up until the process ends.
void hvx_console_platform_close() {}
