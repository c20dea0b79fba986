#include "core/window/control_table.h"

#include <halvex/program.h>

#include <unordered_map>

namespace {

hvx_control_record g_controls[HVX_MAX_CONTROLS];
int g_control_count = 0;

// Every control call finds its record by (window, id), and every toolkit
// notification by widget: indexes of the first record with each, so that a
// large form does not make each lookup walk the whole table.
std::unordered_map<uint64_t, int> g_first_by_id;
std::unordered_map<const void*, int> g_first_by_platform;

uint64_t id_key(int32_t window, int32_t id) {
  return (uint64_t{static_cast<uint32_t>(window)} << 32) | static_cast<uint32_t>(id);
}

void index_platform(const void* platform, int index) {
  if (!platform) return;
  auto [slot, added] = g_first_by_platform.emplace(platform, index);
  if (!added && slot->second > index) slot->second = index;
}

// The record at `index` no longer holds `platform`: a later one may now be
// the first that does.
void unindex_platform(const void* platform, int index) {
  auto slot = g_first_by_platform.find(platform);
  if (!platform || slot == g_first_by_platform.end() || slot->second != index) return;
  g_first_by_platform.erase(slot);
  for (int i = index + 1; i < g_control_count; ++i)
    if (g_controls[i].platform == platform) return index_platform(platform, i);
}

}  // namespace

hvx_control_record* hvx_find_control(int32_t window, int32_t id) {
  auto slot = g_first_by_id.find(id_key(window, id));
  return slot == g_first_by_id.end() ? nullptr : &g_controls[slot->second];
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
  auto slot = g_first_by_platform.find(platform);
  return slot == g_first_by_platform.end() ? nullptr : &g_controls[slot->second];
}

void hvx_set_control_platform(hvx_control_record* record, void* platform) {
  int index = static_cast<int>(record - g_controls);
  void* old = record->platform;
  record->platform = platform;
  if (old == platform) return;
  unindex_platform(old, index);
  index_platform(platform, index);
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
  int index = g_control_count++;
  hvx_control_record* record = &g_controls[index];
  record->window = window;
  record->id = id;
  record->platform = platform;
  record->backend = nullptr;
  g_first_by_id.emplace(id_key(window, id), index);
  index_platform(platform, index);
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
