// The keyboard without echo and line editing, and non-blocking.
#pragma once

// Takes standard input from the terminal when it is not one, then enters
// raw mode once; false when standard input is still not a terminal.
bool hvx_term_try_stdin_raw();

// Puts the saved attributes and file status flags back while raw mode is
// active, and leaves it; async-signal-safe.
void hvx_term_leave_raw();

// The terminal as raw mode has it, or as it was before, without changing
// whether raw mode is active: for a stop and the continue after it.
// Async-signal-safe; only while raw mode is active.
void hvx_term_apply_raw();
void hvx_term_apply_saved();

// Points standard input back at the process's own, when it was replaced.
void hvx_term_restore_stdin();
