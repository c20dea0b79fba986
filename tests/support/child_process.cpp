/*
 * Runs code in a forked child, or a command in a shell, and returns what it printed. The child
 * writes into temporary files, not pipes, so the parent can wait for its end before reading
 * without a full pipe blocking it.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace hvxtest {

namespace {

std::string read_all(std::FILE* file) {
  std::string text;
  // The child's writes moved the file position, which both processes share.
  std::rewind(file);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

}  // namespace

ChildResult run_in_child(const std::function<int()>& body) {
  std::FILE* err = std::tmpfile();
  std::FILE* out = std::tmpfile();
  // Text still buffered at the fork would be copied and written again by the child.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(err), STDERR_FILENO);
    dup2(fileno(out), STDOUT_FILENO);
    int status = body();
    std::fflush(nullptr);
    // Skips the exit handlers inherited from the test program; it flushes nothing, hence the flush
    // before it.
    _exit(status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ChildResult result;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = read_all(err);
  result.out = read_all(out);
  return result;
}

std::string shell_output(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    pclose(pipe);
  }
  return out;
}

}  // namespace hvxtest
