// The window table: every window and dialog of the run, in creation order.
// Slots are never reused, so a stale handle keeps finding its closed record.
//
// window_table.cpp is the only writer of `handle`, `closed`, `platform` and
// `backend`; the back ends read them and change them through the calls below.
#pragma once

#include <cstdint>

#include <halvex/program.h>

constexpr int HVX_MAX_WINDOWS = 256;

// What a back end keeps for each of its windows (drawing state, timers);
// each back end defines it. The record holds it for the whole run.
struct hvx_window_backend;

struct hvx_window_record {
  // Issued on registration, counting up from 1; 0 once the main window closed.
  int32_t handle;
  // The toolkit window (GtkWindow, HWND). Null once closed, except for a
  // window the system destroyed (see hvx_mark_window_destroyed).
  void* platform;
  hvx_window_backend* backend;  // null only for records made without one
  hvx_handler handler;
  int32_t closed;   // 1 from the moment the window is closed or destroyed
  int32_t timer_id;  // delivered in CODE with the timer message
};

// Appends a record and issues its handle; null when the table is full.
hvx_window_record* hvx_register_window(void* platform, hvx_handler handler,
                                       hvx_window_backend* backend = nullptr);

// Marks the record closed and forgets its platform window; the main
// window's record also loses its handle.
void hvx_mark_window_closed(hvx_window_record* record);
// The same for a window the system destroyed, whose stale native handle the
// record keeps.
void hvx_mark_window_destroyed(hvx_window_record* record);

hvx_window_record* hvx_find_open_window(int32_t handle);
// The open window with this handle that has its toolkit window, or null.
hvx_window_record* hvx_find_live_window(int32_t handle);
hvx_window_record* hvx_find_open_window_by_platform(const void* platform);

int hvx_window_count();
hvx_window_record* hvx_window_at(int index);
int hvx_window_index(const hvx_window_record* record);
