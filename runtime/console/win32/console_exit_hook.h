// The Win32 console's exit hook, which may pause a console window before
// the process ends. The console plugs in here; until it exists there is
// nothing to register.
#pragma once

void hvx_console_register_exit_hook();
