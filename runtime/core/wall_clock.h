// The one way the local date and time reach the library, replaceable so a
// run can be pinned to a known moment.
#pragma once

#include <cstdint>
#include <ctime>

struct hvx_local_time {
  int year;     // four digits
  int month;    // 1..12
  int day;      // 1..31
  int weekday;  // 0 Sunday .. 6 Saturday
  int hour;
  int minute;
  int second;
};

// Fills the moment in; false when the local time cannot be had.
using hvx_local_time_source = bool (*)(hvx_local_time* now);

hvx_local_time hvx_local_time_from_tm(const std::tm& local);

// The platform's own source: the system clock in the local time zone.
bool hvx_system_local_time(hvx_local_time* now);

// Installs a source (null restores the system's); returns the previous one.
hvx_local_time_source hvx_set_local_time_source(hvx_local_time_source source);

bool hvx_local_time_now(hvx_local_time* now);

// The platform's millisecond clock behind MILLISECS.
uint32_t hvx_system_millisecs();
