// The control table: (window handle, control id) to toolkit object.
#pragma once

#include <cstdint>

constexpr int HVX_MAX_CONTROLS = 1024;

struct hvx_control_record {
  int32_t window;
  int32_t id;
  void* platform;  // GTK widget or child HWND
  int32_t style;   // Win32: style bits given at creation
  void* bitmap;    // Win32: bitmap last loaded into the control
};

// First record in registration order with this window and id.
hvx_control_record* hvx_find_control(int32_t window, int32_t id);
hvx_control_record* hvx_find_control_by_platform(const void* platform);

// The back end's part of every registration: a record must forget its
// toolkit object when the toolkit destroys it.
void hvx_platform_watch_control(hvx_control_record* record);

int hvx_control_count();
hvx_control_record* hvx_control_at(int index);
