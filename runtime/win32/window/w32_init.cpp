#include <cstdlib>

#include <halvex/console.h>
#include <halvex/program.h>

// Window classes are registered by the first hvx_openwindow, not here.
extern "C" void hvx_init(int, char**) { std::atexit(hvx_win_pause_if_orphan_console); }
