// Running a case in a child process: for code that ends the process, writes
// to standard error or depends on the environment.
#pragma once

#include <functional>
#include <string>

namespace hvxtest {

struct ChildResult {
  int exit_status = -1;  // exit code, or -1 when the child died by a signal
  std::string err;       // everything the child wrote to standard error
  std::string out;       // everything it wrote to standard output
};

// Runs body in a forked child; the child exits with body's result.
ChildResult run_in_child(const std::function<int()>& body);

// What a shell command writes to standard output; empty when it cannot run.
std::string shell_output(const std::string& command);

}  // namespace hvxtest
