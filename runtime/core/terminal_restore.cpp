#include "core/terminal_restore.h"

namespace {

// Read by signal handlers: set only by plain stores from the one thread.
void (*volatile registered)() = nullptr;

}  // namespace

void hvx_set_terminal_restore(void (*restore)()) { registered = restore; }

void hvx_restore_terminal() {
  if (void (*restore)() = registered) restore();
}
