#include "support/terminal_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hvxtest {

namespace {

int child_report_fd = -1;
int child_go_fd = -1;

long long now_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The shell ends the way its job ended, without a core file of its own.
[[noreturn]] void end_as(int status) {
  if (WIFSIGNALED(status)) {
    prctl(PR_SET_DUMPABLE, 0);
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
}

volatile pid_t shell_job = -1;

// What the shell does with the terminal at a job's stop and at fg, on the
// test's request: SIGUSR1 takes the foreground, SIGUSR2 gives it to the job.
void take_foreground(int) { tcsetpgrp(STDIN_FILENO, getpgrp()); }
void give_foreground(int) { tcsetpgrp(STDIN_FILENO, shell_job); }

void handle_foreground_requests() {
  // A shell changes the foreground from the background.
  signal(SIGTTOU, SIG_IGN);
  struct sigaction action{};
  action.sa_handler = take_foreground;
  sigaction(SIGUSR1, &action, nullptr);
  action.sa_handler = give_foreground;
  sigaction(SIGUSR2, &action, nullptr);
}

// A shell's part: the job gets its own process group and the terminal
// before it starts; the shell reports its stops and ends as it ends.
[[noreturn]] void run_as_job(const std::function<void()>& body) {
  int started[2];
  if (pipe(started) != 0) _exit(125);
  const pid_t job = fork();
  if (job == 0) {
    close(started[1]);
    char byte;
    [[maybe_unused]] const ssize_t got = read(started[0], &byte, 1);
    close(started[0]);
    body();
    _exit(126);
  }
  close(started[0]);
  shell_job = job;
  handle_foreground_requests();
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  TerminalChild::report("job " + std::to_string(job));
  [[maybe_unused]] const ssize_t written = write(started[1], "g", 1);
  close(started[1]);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      _exit(125);
    }
    if (!WIFSTOPPED(status)) end_as(status);
    TerminalChild::report("stopped " + std::to_string(WSTOPSIG(status)));
  }
}

}  // namespace

TerminalChild::TerminalChild(AsJob, const std::function<int()>& body) {
  start([&] { std::exit(body()); }, true);
  const std::string line = next_report();
  if (line.rfind("job ", 0) == 0) job_ = static_cast<pid_t>(std::atoi(line.c_str() + 4));
}

TerminalChild::TerminalChild(const std::function<int()>& body) {
  start([&] { std::exit(body()); });
}

TerminalChild::TerminalChild(const char* path) {
  start([&] {
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  });
}

TerminalChild::~TerminalChild() {
  if (pid_ > 0 && job_ > 0) kill(job_, SIGKILL);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {master_, slave_, report_read_, go_write_}) {
    if (fd >= 0) close(fd);
  }
}

void TerminalChild::start(const std::function<void()>& in_child, bool as_job) {
  winsize size{};
  size.ws_row = 30;
  size.ws_col = 100;
  char name[128];
  if (openpty(&master_, &slave_, name, nullptr, &size) != 0) return;
  slave_name_ = name;
  stty_at_start_ = stty();
  tcgetattr(slave_, &attributes_at_start_);
  int report_pipe[2];
  int go_pipe[2];
  if (pipe(report_pipe) != 0 || pipe(go_pipe) != 0) return;
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    dup2(slave_, STDERR_FILENO);
    close(master_);
    close(slave_);
    close(report_pipe[0]);
    close(go_pipe[1]);
    child_report_fd = report_pipe[1];
    child_go_fd = go_pipe[0];
    unsetenv("DISPLAY");
    if (as_job) run_as_job(in_child);
    in_child();
    _exit(126);
  }
  close(report_pipe[1]);
  close(go_pipe[0]);
  report_read_ = report_pipe[0];
  go_write_ = go_pipe[1];
}

void TerminalChild::type(std::string_view bytes) const {
  [[maybe_unused]] const ssize_t written = write(master_, bytes.data(), bytes.size());
}

void TerminalChild::pump(int timeout_ms) {
  pollfd fds[2] = {{master_, POLLIN, 0}, {report_read_, POLLIN, 0}};
  if (poll(fds, 2, timeout_ms) <= 0) return;
  char buffer[4096];
  if (fds[0].revents & POLLIN) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
  }
  if (fds[1].revents & POLLIN) {
    const ssize_t n = read(report_read_, buffer, sizeof buffer);
    if (n > 0) reports_.append(buffer, static_cast<std::size_t>(n));
  }
}

bool TerminalChild::wait_until(const std::function<bool(const std::string&)>& condition,
                               int timeout_ms) {
  const long long deadline = now_ms() + timeout_ms;
  while (!condition(output_)) {
    const long long left = deadline - now_ms();
    if (left <= 0) return false;
    pump(static_cast<int>(left < 50 ? left : 50));
  }
  return true;
}

bool TerminalChild::wait_for(std::string_view needle, int timeout_ms) {
  return wait_until([&](const std::string& out) { return out.find(needle) != std::string::npos; },
                    timeout_ms);
}

std::string TerminalChild::next_report(int timeout_ms) {
  const long long deadline = now_ms() + timeout_ms;
  for (;;) {
    if (const auto end = reports_.find('\n'); end != std::string::npos) {
      std::string line = reports_.substr(0, end);
      reports_.erase(0, end + 1);
      return line;
    }
    const long long left = deadline - now_ms();
    if (left <= 0) return "";
    pump(static_cast<int>(left < 50 ? left : 50));
  }
}

void TerminalChild::go() const {
  [[maybe_unused]] const ssize_t written = write(go_write_, "g", 1);
}

int TerminalChild::wait_exit(int timeout_ms) {
  const long long deadline = now_ms() + timeout_ms;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      job_ = -1;
      // The terminal may still be passing on the child's last bytes.
      for (std::size_t seen = output_.size() + 1; seen != output_.size();) {
        seen = output_.size();
        pump(50);
      }
      return status;
    }
    if (now_ms() >= deadline) return -1;
    pump(20);
  }
}

std::string TerminalChild::stty() const {
  const std::string command = "stty -g -F " + slave_name_;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  pclose(pipe);
  return text;
}

bool TerminalChild::move_foreground(int request, pid_t group) {
  if (job_ < 0) return false;
  kill(pid_, request);
  // The master side may ask whose the terminal is.
  return wait_until([&](const std::string&) { return tcgetpgrp(master_) == group; });
}

bool TerminalChild::foreground_to_shell() { return move_foreground(SIGUSR1, pid_); }

bool TerminalChild::foreground_to_job() { return move_foreground(SIGUSR2, job_); }

void TerminalChild::reset_like_a_shell() const {
  tcsetattr(slave_, TCSANOW, &attributes_at_start_);
  fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) & ~O_NONBLOCK);
}

bool TerminalChild::nonblocking() const { return (fcntl(slave_, F_GETFL) & O_NONBLOCK) != 0; }

void TerminalChild::report(const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = write(child_report_fd, text.data(), text.size());
}

void TerminalChild::wait_go() {
  char byte;
  [[maybe_unused]] const ssize_t got = read(child_go_fd, &byte, 1);
}

bool TerminalChild::wait_input(int count, int timeout_ms) {
  const long long deadline = now_ms() + timeout_ms;
  for (;;) {
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting >= count) return true;
    if (now_ms() >= deadline) return false;
    const timespec pause{0, 2000000};
    nanosleep(&pause, nullptr);
  }
}

}  // namespace hvxtest
