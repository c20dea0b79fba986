// Who puts the terminal back when a signal ends the process. The layer that
// holds the terminal (the console, while its session is open) registers; a
// signal handler of any layer asks, without knowing which layer that is.
#pragma once

// Null: nothing holds the terminal. The function must be async-signal-safe.
void hvx_set_terminal_restore(void (*restore)());

// Calls the registered restore, if any; async-signal-safe.
void hvx_restore_terminal();
