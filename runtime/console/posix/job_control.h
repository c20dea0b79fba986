// Ctrl-Z and fg: the terminal is handed back before the process stops and
// taken again when it continues in the foreground, whatever the shell did
// to it meanwhile.
#pragma once

// The handlers for SIGTSTP and SIGCONT; async-signal-safe.
void hvx_term_on_stop(int signal_number);
void hvx_term_on_continue(int signal_number);
