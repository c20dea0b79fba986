// A console program as a user meets it, on either back end: its body runs
// in a child on a console of its own (Linux: a new pseudo-terminal whose
// bytes a small screen model decodes; Windows: a new console, read back
// from its buffer), keys are typed into it, and the screen's text is read
// at a row and a column.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hvxtest::console {

// A program's body, and the name of the test that runs it alone, by which
// a child that is a new process (Windows) finds it.
struct Program {
  int (*body)();
  const char* test_name;
};

// Defines a program body: HVX_CONSOLE_PROGRAM(name) { ...; return 0; }, in
// a file that includes gtest.
#define HVX_CONSOLE_PROGRAM(name)                                        \
  int name##_body();                                                     \
  TEST(ConsoleProgram, DISABLED_##name) {                                \
    ::hvxtest::console::program_began();                                 \
    std::exit(name##_body());                                            \
  }                                                                      \
  const ::hvxtest::console::Program name{name##_body,                    \
                                         "ConsoleProgram.DISABLED_" #name}; \
  int name##_body()

// Called by a child as its program's body begins (Windows: tells the driver
// the child did start).
void program_began();

class ConsoleRun {
 public:
  // Starts the program; a Windows program alone on its console pauses at
  // exit only when pause_at_exit is set.
  explicit ConsoleRun(const Program& program, bool pause_at_exit = false);
  ~ConsoleRun();
  ConsoleRun(const ConsoleRun&) = delete;
  ConsoleRun& operator=(const ConsoleRun&) = delete;

  bool started() const;
  // Keys as typed on the keyboard; "\n" ends a line typed for INPUT.
  void type(std::string_view keys);
  // The screen's text from row, column (both from 1), length characters,
  // as UTF-8.
  std::string text_at(int row, int column, int length);
  // Waits until the screen shows text at row, column.
  bool shows(int row, int column, std::string_view text, int timeout_ms = 20000);
  bool running();
  // The exit code once the program has ended; -1 when it has not within
  // the time, or ended by a signal.
  int exit_code(int timeout_ms = 20000);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// What PRINT and INPUT calls write to standard output when it is a pipe,
// with HVX_CP437_UTF8 set to translation (unset when null) and standard
// input holding input.
std::string printed_to_pipe(const char* translation, const std::function<void()>& calls,
                            const std::string& input = "");

}  // namespace hvxtest::console
