// SYSTEM: a command line run through the shell.
#include <halvex/console.h>

#include <cstdlib>

extern "C" void SYSTEM(const char* command) {
  if (!command || !*command) return;
  // The command's own status is not the program's concern.
  [[maybe_unused]] const int status = std::system(command);
}
