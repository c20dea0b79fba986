// Putting the terminal back however the process ends: at exit and on
// SIGINT and SIGTERM.
#pragma once

// Installs the signal handlers and the exit hook, the first time only.
void hvx_term_install_hooks();
