// The signals a holder of the terminal catches: those that end a process
// (SIGHUP, SIGINT, SIGQUIT, SIGTERM) and those of job control (SIGTSTP,
// SIGCONT). The handler of any one of them keeps all of them waiting, so
// that a second cannot come in before the first has put the terminal back.
#pragma once

#include <signal.h>

inline constexpr int hvx_ending_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

sigset_t hvx_terminal_signals();
