// Putting the terminal back however the process ends: at exit and on
// SIGINT and SIGTERM.
#pragma once

// Installs the signal handlers and the exit hook, the first time only.
void hvx_term_install_hooks();

// Puts the keyboard and the screen back from a signal handler (this one's,
// or another layer's through the hook table); async-signal-safe.
void hvx_term_restore_for_signal();
