/*
 * Writes a line to stderr while HVX_TRACE is on, flushed at once.
 */
#include <cstdio>

#include <halvex/program.h>

#include "core/environment.h"

extern "C" void hvx_trace(const char* text) {
  if (!hvx_env_on("HVX_TRACE")) return;
  std::fprintf(stderr, "hvx: %s\n", text ? text : "");
  std::fflush(stderr);
}
