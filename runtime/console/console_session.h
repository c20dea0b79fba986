// The text console as the window layer sees it. The console plugs in here;
// until it exists there is never a session to close or poll.
#pragma once

bool hvx_console_active();

// Opening a window ends any console session first.
void hvx_console_close_for_window();

// Reads pending console input without blocking.
void hvx_console_poll_input();
