// The window table: every window and dialog of the run, in creation order.
// Slots are never reused, so a stale handle keeps finding its closed record.
#pragma once

#include <cstdint>

#include <halvex/program.h>

constexpr int HVX_MAX_WINDOWS = 256;

struct hvx_window_record {
  int32_t handle;
  void* platform;  // toolkit window; null once destroyed
  hvx_handler handler;
  int32_t closed;
  void* menu;             // menu state, GTK back end
  uint32_t timer_source;  // toolkit source id of the running timer, 0 if none
  int32_t timer_id;       // delivered in CODE with the timer message
};

// Appends a record and issues its handle; null when the table is full.
hvx_window_record* hvx_register_window(void* platform, hvx_handler handler);

// Marks the record closed and forgets its platform window; the main
// window's record also loses its handle.
void hvx_mark_window_closed(hvx_window_record* record);

hvx_window_record* hvx_find_open_window(int32_t handle);
hvx_window_record* hvx_find_open_window_by_platform(const void* platform);

int hvx_window_count();
hvx_window_record* hvx_window_at(int index);
int hvx_window_index(const hvx_window_record* record);
