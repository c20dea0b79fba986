// hvx_wait_gui: one pass over the window events that are waiting, then more
// passes until the wait's ticks (of 10 ms) are over.
#include <halvex/window.h>

#include <chrono>

#include "core/window/backend.h"

namespace {

constexpr int kTickMs = 10;

}  // namespace

extern "C" int32_t hvx_wait_gui(int32_t ticks) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(ticks > 0 ? ticks * int64_t{kTickMs} : 0);
  hvx_backend_dispatch_pending();
  while (ticks > 0 && clock::now() < deadline) {
    hvx_backend_pause();
    hvx_backend_dispatch_pending();
  }
  return 0;
}
