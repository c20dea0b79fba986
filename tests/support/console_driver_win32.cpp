// The console driver on Windows: the program is this test executable again,
// running only the program's test, on a new console as if started from the
// desktop; the driver joins that console to type and to read its buffer.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contract/console/console_driver.h"
#include "support/wait.h"

namespace hvxtest::console {

namespace {

HANDLE open_console(const char* name) {
  return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// One key press and release for a character; "\n" is the Enter key, which
// a console gives as a carriage return.
void press(HANDLE in, wchar_t character) {
  const bool enter = character == L'\n';
  INPUT_RECORD records[2] = {};
  for (int i = 0; i < 2; ++i) {
    KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
    records[i].EventType = KEY_EVENT;
    key.bKeyDown = i == 0;
    key.wRepeatCount = 1;
    key.wVirtualKeyCode = enter ? VK_RETURN : LOBYTE(VkKeyScanW(character));
    key.uChar.UnicodeChar = enter ? L'\r' : character;
  }
  DWORD written = 0;
  WriteConsoleInputW(in, records, 2, &written);
}

std::string began_event(DWORD process_id) {
  return "HalvexConsoleProgramBegan-" + std::to_string(process_id);
}

// Under Wine a new process now and then never starts: it prints nothing and
// never reaches its program. As the test runner's wrapper does for a silent
// start, a child whose program has not begun in time is started again, up
// to three times; a child that began is never restarted.
bool start_child(const std::string& command, PROCESS_INFORMATION* process) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string line = command;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        process))
      return false;
    HANDLE began = CreateEventA(nullptr, TRUE, FALSE, began_event(process->dwProcessId).c_str());
    ResumeThread(process->hThread);
    const bool begun = !began || WaitForSingleObject(began, 15000) == WAIT_OBJECT_0;
    if (began) CloseHandle(began);
    if (begun) return true;
    TerminateProcess(process->hProcess, 1);
    WaitForSingleObject(process->hProcess, 5000);
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
    *process = PROCESS_INFORMATION{};
  }
  return false;
}

}  // namespace

struct ConsoleRun::Impl {
  PROCESS_INFORMATION process{};
  bool started = false;

  // A process is on one console at most: the driver's own is let go.
  bool join() {
    FreeConsole();
    return wait_until([&] { return AttachConsole(process.dwProcessId) != 0; }, 20000);
  }
  static void leave() { FreeConsole(); }
};

void program_began() {
  HANDLE began = OpenEventA(EVENT_MODIFY_STATE, FALSE, began_event(GetCurrentProcessId()).c_str());
  if (!began) return;
  SetEvent(began);
  CloseHandle(began);
}

ConsoleRun::ConsoleRun(const Program& program, bool pause_at_exit)
    : impl_(std::make_unique<Impl>()) {
  _putenv_s("HVX_NO_EXIT_PAUSE", pause_at_exit ? "0" : "1");
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string command = std::string("\"") + path +
                        "\" --gtest_also_run_disabled_tests --gtest_filter=" + program.test_name;
  impl_->started = start_child(command, &impl_->process);
}

ConsoleRun::~ConsoleRun() {
  if (!impl_->started) return;
  if (WaitForSingleObject(impl_->process.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(impl_->process.hProcess, 1);
  }
  CloseHandle(impl_->process.hThread);
  CloseHandle(impl_->process.hProcess);
}

bool ConsoleRun::started() const { return impl_->started; }

void ConsoleRun::type(std::string_view keys) {
  if (!impl_->join()) return;
  HANDLE in = open_console("CONIN$");
  for (char key : keys) press(in, static_cast<unsigned char>(key));
  CloseHandle(in);
  Impl::leave();
}

std::string ConsoleRun::text_at(int row, int column, int length) {
  if (length <= 0 || !impl_->join()) return "";
  HANDLE out = open_console("CONOUT$");
  std::wstring text(static_cast<std::size_t>(length), L' ');
  DWORD read = 0;
  const COORD at{static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1)};
  ReadConsoleOutputCharacterW(out, text.data(), static_cast<DWORD>(length), at, &read);
  text.resize(read);
  CloseHandle(out);
  Impl::leave();
  return utf8(text);
}

bool ConsoleRun::shows(int row, int column, std::string_view text, int timeout_ms) {
  // Characters, not bytes: each takes one cell.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0);
  return wait_until([&] { return text_at(row, column, wide) == text; }, timeout_ms);
}

bool ConsoleRun::running() {
  return impl_->started && WaitForSingleObject(impl_->process.hProcess, 0) == WAIT_TIMEOUT;
}

int ConsoleRun::exit_code(int timeout_ms) {
  if (!impl_->started) return -1;
  if (WaitForSingleObject(impl_->process.hProcess, static_cast<DWORD>(timeout_ms)) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD code = 1;
  GetExitCodeProcess(impl_->process.hProcess, &code);
  return static_cast<int>(code);
}

namespace {

std::string read_to_end(int fd) {
  std::string text;
  char buffer[4096];
  int n;
  while ((n = _read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  _close(fd);
  return text;
}

// Standard input from a pipe holding the bytes, for the calls' duration.
class InputFromPipe {
 public:
  explicit InputFromPipe(const std::string& input) {
    int fds[2];
    if (_pipe(fds, 1 << 16, _O_BINARY) != 0) return;
    _write(fds[1], input.data(), static_cast<unsigned>(input.size()));
    _close(fds[1]);
    saved_ = _dup(0);
    _dup2(fds[0], 0);
    _close(fds[0]);
  }
  ~InputFromPipe() {
    if (saved_ < 0) return;
    _dup2(saved_, 0);
    _close(saved_);
  }
  InputFromPipe(const InputFromPipe&) = delete;
  InputFromPipe& operator=(const InputFromPipe&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

// In the test's own process: descriptor 1 points at a pipe while the calls
// run (gtest's output goes to the real standard output before and after).
std::string printed_to_pipe(const char* translation, const std::function<void()>& calls,
                            const std::string& input) {
  _putenv_s("HVX_CP437_UTF8", translation ? translation : "");
  int fds[2];
  if (_pipe(fds, 1 << 16, _O_BINARY) != 0) return "no pipe";
  std::fflush(stdout);
  const int saved = _dup(1);
  _dup2(fds[1], 1);
  _close(fds[1]);
  {
    const InputFromPipe standard_input(input);
    calls();
    std::fflush(stdout);
  }
  _dup2(saved, 1);
  _close(saved);
  return read_to_end(fds[0]);
}

}  // namespace hvxtest::console
