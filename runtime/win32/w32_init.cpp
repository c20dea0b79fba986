#include <halvex/program.h>

#include "console/win32/console_exit_hook.h"

// Window classes are registered by the first hvx_openwindow, not here.
extern "C" void hvx_init(int, char**) { hvx_console_register_exit_hook(); }
