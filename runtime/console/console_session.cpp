// Opening and closing the console: what a session is, and when a program
// gets one, is the platform's.
#include <halvex/console.h>

#include "console/platform.h"

extern "C" {

int32_t hvx_openconsole(void) {
  hvx_console_platform_open();
  return 0;
}

void hvx_closeconsole(void) { hvx_console_platform_close(); }

}  // extern "C"
