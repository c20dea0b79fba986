#include "core/window/window_table.h"

#include "core/program_state.h"

namespace {

hvx_window_record g_windows[HVX_MAX_WINDOWS];
int g_window_count = 0;
int32_t g_next_handle = 1;

bool any_open_with_handle() {
  for (int i = 0; i < g_window_count; ++i)
    if (!g_windows[i].closed && g_windows[i].handle != 0) return true;
  return false;
}

}  // namespace

hvx_window_record* hvx_register_window(void* platform, hvx_handler handler,
                                       hvx_window_backend* backend) {
  if (g_window_count >= HVX_MAX_WINDOWS) return nullptr;
  hvx_window_record* record = &g_windows[g_window_count++];
  *record = hvx_window_record{};
  record->handle = g_next_handle++;
  record->platform = platform;
  record->backend = backend;
  record->handler = handler;
  record->timer_id = 1;
  if (g_main_window_handle == 0) g_main_window_handle = record->handle;
  return record;
}

void hvx_mark_window_closed(hvx_window_record* record) {
  record->closed = 1;
  record->platform = nullptr;
  if (record->handle != 0 && record->handle == g_main_window_handle) record->handle = 0;
}

void hvx_mark_window_destroyed(hvx_window_record* record) {
  void* platform = record->platform;
  hvx_mark_window_closed(record);
  record->platform = platform;
}

hvx_window_record* hvx_find_open_window(int32_t handle) {
  for (int i = 0; i < g_window_count; ++i)
    if (g_windows[i].handle == handle && !g_windows[i].closed) return &g_windows[i];
  return nullptr;
}

hvx_window_record* hvx_find_live_window(int32_t handle) {
  hvx_window_record* record = hvx_find_open_window(handle);
  return (record && record->platform) ? record : nullptr;
}

hvx_window_record* hvx_find_open_window_by_platform(const void* platform) {
  if (!platform) return nullptr;
  for (int i = 0; i < g_window_count; ++i)
    if (g_windows[i].platform == platform && !g_windows[i].closed) return &g_windows[i];
  return nullptr;
}

int hvx_window_count() { return g_window_count; }

hvx_window_record* hvx_window_at(int index) {
  return (index >= 0 && index < g_window_count) ? &g_windows[index] : nullptr;
}

int hvx_window_index(const hvx_window_record* record) {
  return static_cast<int>(record - g_windows);
}

extern "C" {

void* hvx_lookup_window_platform(int32_t handle) {
  hvx_window_record* record = hvx_find_open_window(handle);
  return record ? record->platform : nullptr;
}

int32_t hvx_window_closed(int32_t handle) {
  if (handle == 0) return 1;
  for (int i = 0; i < g_window_count; ++i)
    if (g_windows[i].handle == handle) return g_windows[i].closed;
  return (handle == g_main_window_handle || !any_open_with_handle()) ? 1 : 0;
}

}  // extern "C"
