/*
 * Keeps no state, so these calls may come in any order.
 */
#include "console/console_session.h"

bool hvx_console_active() { return false; }

void hvx_console_close_for_window() {}

void hvx_console_poll_input() {}
