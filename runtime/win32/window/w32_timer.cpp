#include <windows.h>

#include <halvex/window.h>

#include "win32/window/w32_new_text.h"
#include "win32/window/w32_window_state.h"

namespace {

UINT_PTR timer_identifier(int32_t timer_id) { return timer_id > 0 ? timer_id : 1; }

void start_timer(const hvx_window_record* record, int32_t interval_ms, int32_t timer_id) {
  hvx_window_backend& state = hvx_w32_state(record);
  HWND window = hvx_w32_hwnd(record);
  if (state.running_timer_id) KillTimer(window, state.running_timer_id);
  UINT_PTR identifier = timer_identifier(timer_id);
  if (SetTimer(window, identifier, static_cast<UINT>(interval_ms), nullptr))
    state.running_timer_id = static_cast<int32_t>(identifier);
}

// The given identifier is killed, and the stored one is forgotten even when
// they differ.
void stop_timer(const hvx_window_record* record, int32_t timer_id) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (!state.running_timer_id) return;
  KillTimer(hvx_w32_hwnd(record), timer_identifier(timer_id));
  state.running_timer_id = 0;
}

}  // namespace

extern "C" {

char* STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (record && interval_ms > 0) start_timer(record, interval_ms, timer_id);
  return hvx_w32_new_empty_text();
}

char* STOPTIMER(int32_t handle, int32_t timer_id) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (record) stop_timer(record, timer_id);
  return hvx_w32_new_empty_text();
}

}  // extern "C"
