// The date and time as text, and the millisecond clocks.
#include <halvex/datetime.h>
#include <halvex/strings.h>

#include <cstdio>

#include "core/date_picture.h"
#include "core/wall_clock.h"

// Without a picture the order is day, month, year, as in 05-03-2024. Each path returns its text
// through hvx_str_dup, because the local buffer ends with the call.
extern "C" const char* DATE$(const char* picture) {
  hvx_local_time now;
  if (!hvx_local_time_now(&now)) return hvx_str_dup("");
  char text[hvx_date_text_capacity + 1];
  if (picture && *picture) {
    hvx_format_date(picture, now, text);
  } else {
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.day, now.month, now.year);
  }
  return hvx_str_dup(text);
}

extern "C" const char* date$(const char* picture) { return DATE$(picture); }

// The result points to one static buffer, so the next call overwrites it; a caller that needs the
// text longer must copy it.
extern "C" const char* hvx_time_string(void) {
  static char buffer[32];
  hvx_local_time now;
  if (!hvx_local_time_now(&now)) {
    buffer[0] = '\0';
  } else {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  }
  return buffer;
}

extern "C" int32_t MILLISECS(void) { return static_cast<int32_t>(hvx_system_millisecs()); }

extern "C" int32_t hvx_millisecs(void) { return 0; }
