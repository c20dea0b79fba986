#include "core/posix/terminal_signals.h"

sigset_t hvx_terminal_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int number : hvx_ending_signals) sigaddset(&set, number);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}
