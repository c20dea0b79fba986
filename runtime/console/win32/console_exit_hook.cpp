/*
 * Registration is an empty function, so calling it changes nothing.
 */
#include "console/win32/console_exit_hook.h"

void hvx_console_register_exit_hook() {}
