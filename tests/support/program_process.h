// A shipped program started as its own process (fork and exec) under Linux.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "support/wait.h"

namespace hvxtest {

// Waits for the program to end; its exit status, or -1 when a signal ended
// it, in *status. False when it is still running after the wait.
inline bool wait_program_exit(pid_t pid, int* status, int timeout_ms = 5000) {
  return wait_until([&] {
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid) return false;
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }, timeout_ms);
}

// Ends a started program that has not been seen to end.
inline void end_program(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace hvxtest
