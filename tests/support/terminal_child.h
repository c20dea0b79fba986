// A child process whose controlling terminal is a new pseudo-terminal, as a
// program started from a terminal window has, with DISPLAY unset. The test
// types into the terminal, reads what the child wrote to it, and inspects
// the terminal's settings before and after the child ends.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>

namespace hvxtest {

class TerminalChild {
 public:
  // Runs body in the child, which then ends through exit() with body's
  // result, so exit hooks run as at the end of a program.
  explicit TerminalChild(const std::function<int()>& body);
  // Runs a program (argv[0] = path) in the child.
  explicit TerminalChild(const char* path);
  // Runs body as a job, the way an interactive shell starts a program: in
  // its own process group, in the terminal's foreground, under a parent in
  // the same session. Only then do Ctrl-Z and SIGTSTP really stop it. The
  // parent reports each stop ("stopped <signal>") and ends the way the job
  // ended.
  struct AsJob {};
  TerminalChild(AsJob, const std::function<int()>& body);
  ~TerminalChild();
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  // Bytes as if typed on the keyboard.
  void type(std::string_view bytes) const;
  // Reads the terminal until its output holds needle; false on timeout.
  bool wait_for(std::string_view needle, int timeout_ms = 5000);
  // Reads the terminal until the condition on its output holds.
  bool wait_until(const std::function<bool(const std::string&)>& condition,
                  int timeout_ms = 5000);
  // Everything the child wrote to the terminal so far.
  const std::string& output() const { return output_; }
  // The next line the child reported with report(); "" on timeout.
  std::string next_report(int timeout_ms = 5000);
  // Lets a child waiting in wait_go() go on.
  void go() const;
  // Waits for the child to end (reading the terminal meanwhile); the raw
  // wait status, or -1 on timeout.
  int wait_exit(int timeout_ms = 10000);
  // The process running the body (the job, when there is one).
  pid_t pid() const { return job_ > 0 ? job_ : pid_; }
  // For a job: the terminal's foreground to its shell, as at a stop or a
  // bg, or back to the job, as at fg; false when it did not move.
  bool foreground_to_shell();
  bool foreground_to_job();

  // `stty -g` of the terminal, and whether its keyboard is non-blocking.
  std::string stty() const;
  bool nonblocking() const;
  // The terminal's settings as they were before the child started.
  const std::string& stty_at_start() const { return stty_at_start_; }
  int slave_fd() const { return slave_; }
  // Does what a shell does when it takes the terminal back: its settings as
  // before the child started, and blocking.
  void reset_like_a_shell() const;

  // In the child: a line to the test, outside the terminal.
  static void report(const std::string& line);
  // In the child: waits for go().
  static void wait_go();
  // In the child: waits until at least count typed bytes are readable.
  static bool wait_input(int count, int timeout_ms = 5000);

 private:
  void start(const std::function<void()>& in_child, bool as_job = false);
  void pump(int timeout_ms);
  bool move_foreground(int request, pid_t group);

  int master_ = -1;
  int slave_ = -1;
  int report_read_ = -1;
  int go_write_ = -1;
  pid_t pid_ = -1;
  pid_t job_ = -1;
  std::string slave_name_;
  std::string stty_at_start_;
  termios attributes_at_start_{};
  std::string output_;
  std::string reports_;
};

}  // namespace hvxtest
