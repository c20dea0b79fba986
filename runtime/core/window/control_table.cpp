#include "core/window/control_table.h"

#include <halvex/program.h>

namespace {

hvx_control_record g_controls[HVX_MAX_CONTROLS];
int g_control_count = 0;

}  // namespace

hvx_control_record* hvx_find_control(int32_t window, int32_t id) {
  for (int i = 0; i < g_control_count; ++i)
    if (g_controls[i].window == window && g_controls[i].id == id) return &g_controls[i];
  return nullptr;
}

hvx_control_record* hvx_find_live_control(int32_t window, int32_t id) {
  hvx_control_record* record = hvx_find_control(window, id);
  if (!record || !record->platform) return nullptr;
  // A closed window's controls are gone even where the system leaves their
  // native handles behind as stale numbers.
  if (record->window != 0 && hvx_window_closed(record->window)) return nullptr;
  return record;
}

hvx_control_record* hvx_find_control_by_platform(const void* platform) {
  if (!platform) return nullptr;
  for (int i = 0; i < g_control_count; ++i)
    if (g_controls[i].platform == platform) return &g_controls[i];
  return nullptr;
}

void hvx_set_control_platform(hvx_control_record* record, void* platform) {
  record->platform = platform;
}

void hvx_set_control_backend(hvx_control_record* record, hvx_control_backend* backend) {
  record->backend = backend;
}

int hvx_control_count() { return g_control_count; }

hvx_control_record* hvx_control_at(int index) {
  return (index >= 0 && index < g_control_count) ? &g_controls[index] : nullptr;
}

extern "C" {

void* hvx_register_control(int32_t window, int32_t id, void* platform) {
  if (g_control_count >= HVX_MAX_CONTROLS) return nullptr;
  hvx_control_record* record = &g_controls[g_control_count++];
  record->window = window;
  record->id = id;
  record->platform = platform;
  record->backend = nullptr;
  if (platform) hvx_platform_watch_control(record);
  return record;
}

void* hvx_lookup_control_widget(int32_t window, int32_t id) {
  hvx_control_record* record = hvx_find_control(window, id);
  return record ? record->platform : nullptr;
}

void* GetControlWidget(int32_t window, int32_t id) { return hvx_lookup_control_widget(window, id); }

int32_t CONTROLEXISTS(int32_t window, int32_t id) { return hvx_find_control(window, id) ? 1 : 0; }

}  // extern "C"
