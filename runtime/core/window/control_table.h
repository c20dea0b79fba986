// The control table: (window handle, control id) to toolkit object.
//
// control_table.cpp is the only writer of a record's fields; the back ends
// change `platform` through hvx_set_control_platform.
#pragma once

#include <cstdint>

constexpr int HVX_MAX_CONTROLS = 1024;

// What a back end keeps for a control beyond its toolkit object; defined by
// the back ends that keep something (Win32), null on the others.
struct hvx_control_backend;

struct hvx_control_record {
  int32_t window;
  int32_t id;
  void* platform;  // GTK widget or child HWND; null once GTK destroyed it
  hvx_control_backend* backend;
};

// First record in registration order with this window and id.
hvx_control_record* hvx_find_control(int32_t window, int32_t id);
// The same when that record still has its toolkit object and its window
// is not closed, else null: the one rule every control call keeps.
hvx_control_record* hvx_find_live_control(int32_t window, int32_t id);
hvx_control_record* hvx_find_control_by_platform(const void* platform);

void hvx_set_control_platform(hvx_control_record* record, void* platform);
void hvx_set_control_backend(hvx_control_record* record, hvx_control_backend* backend);
// The back end's part of every registration: a record must forget its
// toolkit object when the toolkit destroys it.
void hvx_platform_watch_control(hvx_control_record* record);

int hvx_control_count();
hvx_control_record* hvx_control_at(int index);
