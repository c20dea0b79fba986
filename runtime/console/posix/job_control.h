// Ctrl-Z and fg: the terminal is handed back before the process stops and
// taken again when it continues, whatever the shell did to it meanwhile.
// Each part of the library that changes the terminal (the console session,
// the 2D screen's keyboard) holds it through one holder.
#pragma once

struct hvx_term_holder {
  // Before the stop: the terminal as the part found it, when the part has
  // changed it and the terminal is still the process's to change.
  void (*give_back)();
  // After a continue: the part's settings again, when the process is back
  // in the terminal's foreground.
  void (*take_again)();
};

// Adds a holder (once; the functions must be async-signal-safe) and catches
// SIGTSTP and SIGCONT, the first time only.
void hvx_term_hold(const hvx_term_holder& holder);

// The handlers for SIGTSTP and SIGCONT; async-signal-safe.
void hvx_term_on_stop(int signal_number);
void hvx_term_on_continue(int signal_number);
