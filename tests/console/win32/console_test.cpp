// The Windows console as the program's set-up leaves it (code page, buffer
// and window size, input modes, wide-character output) and the exit hook
// of a program started on a console of its own; PRINT and INPUT through
// pipes are in the console contract.
#include <windows.h>

#include <io.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

HANDLE inherited_handle(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? reinterpret_cast<HANDLE>(std::strtoull(value, nullptr, 10)) : nullptr;
}

// Started on a console of its own by the tests below: opens the console,
// prints, waits to be let go, and ends normally, so the exit hook runs. Its
// standard error then goes to the test's pipe.
TEST(ConsoleWin32ExitPause, DISABLED_ProgramAloneOnItsConsole) {
  char name[] = "console";
  char* argv[] = {name, nullptr};
  hvx_init(1, argv);
  hvx_openconsole();
  hvx_print_str("done");
  // A box byte as the console's code page shows it, then one translated to
  // a wide character.
  hvx_print_str(" \xB0");
  _putenv_s("HVX_CP437_UTF8", "1");
  hvx_print_str("\xC9");
  if (HANDLE go = inherited_handle("HVX_TEST_GO")) WaitForSingleObject(go, 60000);
  if (HANDLE pipe = inherited_handle("HVX_TEST_ERR")) {
    _dup2(_open_osfhandle(reinterpret_cast<intptr_t>(pipe), 0), _fileno(stderr));
  }
  std::exit(0);
}

// The program above on a new console, as if started from the desktop.
class ProgramOnItsOwnConsole {
 public:
  explicit ProgramOnItsOwnConsole(const char* pause_setting) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    CreatePipe(&err_read_, &err_write_, &inherit, 1 << 16);
    SetHandleInformation(err_read_, HANDLE_FLAG_INHERIT, 0);
    go_ = CreateEventA(&inherit, TRUE, FALSE, nullptr);
    _putenv_s("HVX_TEST_ERR", std::to_string(reinterpret_cast<uintptr_t>(err_write_)).c_str());
    _putenv_s("HVX_TEST_GO", std::to_string(reinterpret_cast<uintptr_t>(go_)).c_str());
    _putenv_s("HVX_NO_EXIT_PAUSE", pause_setting);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = std::string("\"") + path +
                          "\" --gtest_also_run_disabled_tests"
                          " --gtest_filter=ConsoleWin32ExitPause.DISABLED_ProgramAloneOnItsConsole";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE,
                              nullptr, nullptr, &startup, &process_) != 0;
    CloseHandle(err_write_);
  }
  ~ProgramOnItsOwnConsole() {
    if (started_) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    CloseHandle(err_read_);
    CloseHandle(go_);
  }

  bool started() const { return started_; }
  void let_go() const { SetEvent(go_); }
  bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  DWORD id() const { return process_.dwProcessId; }

  // What the program wrote to standard error after it was let go.
  const std::string& err() {
    DWORD available = 0;
    while (PeekNamedPipe(err_read_, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      char buffer[256];
      DWORD got = 0;
      if (!ReadFile(err_read_, buffer, sizeof buffer, &got, nullptr) || got == 0) break;
      err_.append(buffer, got);
    }
    return err_;
  }

  // The exit code, or -1 when the program has not ended within the time.
  long exit_code_within(DWORD timeout_ms) const {
    if (WaitForSingleObject(process_.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
    DWORD code = 1;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  HANDLE err_read_ = nullptr;
  HANDLE err_write_ = nullptr;
  HANDLE go_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  std::string err_;
};

std::wstring screen_start(HANDLE out, DWORD length) {
  std::wstring text(length, L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(out, text.data(), length, COORD{0, 0}, &read);
  text.resize(read);
  return text;
}

std::string screen_text(HANDLE out) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return "";
  std::string text(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y, ' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterA(out, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
  text.resize(read);
  return text;
}

void press_key(HANDLE in) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = TRUE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = 'K';
  record.Event.KeyEvent.uChar.AsciiChar = 'k';
  DWORD written = 0;
  WriteConsoleInputA(in, &record, 1, &written);
}

bool eventually(const std::function<bool()>& condition, int timeout_ms = 20000) {
  for (int waited = 0; !condition(); waited += 20) {
    if (waited >= timeout_ms) return false;
    Sleep(20);
  }
  return true;
}

HANDLE open_console(const char* name) {
  return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// Joins the program's console (a process is on one console at most).
bool join_console_of(const ProgramOnItsOwnConsole& program) {
  FreeConsole();
  return eventually([&] { return AttachConsole(program.id()) != 0; });
}

TEST(ConsoleWin32ExitPause, SkippedWhenSwitchedOff) {
  ProgramOnItsOwnConsole program("1");
  ASSERT_TRUE(program.started());
  program.let_go();
  // A paused program would wait for a key for ever.
  EXPECT_EQ(program.exit_code_within(60000), 0);
  EXPECT_EQ(program.err(), "");
}

// The test looks at the program's console from outside, as a user looks at
// its window: the cleared screen with the program's text, then, once the
// program ends, the closing prompt, and the program still there until a key
// is pressed. The test is off the console while the program decides.
TEST(ConsoleWin32ExitPause, WaitsForAKeyOnAConsoleOfItsOwn) {
  ProgramOnItsOwnConsole program("yes");
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(join_console_of(program));
  HANDLE out = open_console("CONOUT$");
  // The program writes its text in three pieces: wait for the last.
  EXPECT_TRUE(eventually([&] { return screen_start(out, 7) == L"done \u2591\u2554"; }))
      << "box characters on the screen";
  EXPECT_EQ(screen_text(out).rfind("done", 0), 0u) << "the cleared screen starts with the program's text";
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(out, &info);
  EXPECT_EQ(GetConsoleOutputCP(), 437u);
  EXPECT_EQ(info.dwSize.X, 80);
  EXPECT_EQ(info.dwSize.Y, 32);
  EXPECT_EQ(info.srWindow.Right - info.srWindow.Left + 1, 80);
  EXPECT_EQ(info.srWindow.Bottom - info.srWindow.Top + 1, 30);
  DWORD input_mode = 0;
  HANDLE in_mode = open_console("CONIN$");
  GetConsoleMode(in_mode, &input_mode);
  CloseHandle(in_mode);
  EXPECT_EQ(input_mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT), 0u);
  CloseHandle(out);
  FreeConsole();

  program.let_go();
  EXPECT_TRUE(eventually([&] { return program.err() == "\nPress any key to close...\n"; }))
      << program.err();
  EXPECT_TRUE(program.running());
  ASSERT_TRUE(join_console_of(program));
  HANDLE in = open_console("CONIN$");
  // The program discards input waiting before its prompt: keep pressing.
  EXPECT_TRUE(eventually([&] {
    press_key(in);
    return !program.running();
  }));
  CloseHandle(in);
  FreeConsole();
  EXPECT_EQ(program.exit_code_within(20000), 0);
}

}  // namespace
