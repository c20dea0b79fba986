#include <windows.h>

#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

// The running timer is killed first: a window has one.
void hvx_backend_start_timer(hvx_window_record* record, int32_t interval_ms, int32_t timer_id) {
  hvx_window_backend& state = hvx_w32_state(record);
  HWND window = hvx_w32_hwnd(record);
  if (state.running_timer_id) KillTimer(window, state.running_timer_id);
  UINT_PTR identifier = static_cast<UINT_PTR>(timer_id);
  if (SetTimer(window, identifier, static_cast<UINT>(interval_ms), nullptr))
    state.running_timer_id = timer_id;
}

// The given identifier is killed, and the stored one is forgotten even when
// they differ.
void hvx_backend_stop_timer(hvx_window_record* record, int32_t timer_id) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (!state.running_timer_id) return;
  KillTimer(hvx_w32_hwnd(record), static_cast<UINT_PTR>(timer_id));
  state.running_timer_id = 0;
}
