// Window timers: the open window they belong to, the rules for the interval
// and the identifier, and what the calls hand back, before the back end sets
// or kills its timer.
#include <halvex/window.h>

#include <cstdlib>

#include "core/window/backend.h"

namespace {

// An identifier below one is one.
int32_t identifier(int32_t timer_id) { return timer_id > 0 ? timer_id : 1; }

void start(int32_t handle, int32_t interval_ms, int32_t timer_id) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (!record || interval_ms < 1) return;
  record->timer_id = identifier(timer_id);
  hvx_backend_start_timer(record, interval_ms, record->timer_id);
}

void stop(int32_t handle, int32_t timer_id) {
  if (hvx_window_record* record = hvx_find_live_window(handle))
    hvx_backend_stop_timer(record, identifier(timer_id));
}

}  // namespace

extern "C" {

// The Windows interface hands back a new empty string; the other none.
#ifdef _WIN32
char* STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id) {
  start(handle, interval_ms, timer_id);
  return static_cast<char*>(std::calloc(1, 1));
}

char* STOPTIMER(int32_t handle, int32_t timer_id) {
  stop(handle, timer_id);
  return static_cast<char*>(std::calloc(1, 1));
}
#else
void STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id) {
  start(handle, interval_ms, timer_id);
}

void STOPTIMER(int32_t handle, int32_t timer_id) { stop(handle, timer_id); }
#endif

}  // extern "C"
