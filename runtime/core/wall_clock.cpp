/*
 * Routes requests for the local time through one replaceable function pointer. It starts as the
 * system's source and stays non-null, because installing null puts that source back.
 */
#include "core/wall_clock.h"

namespace {
hvx_local_time_source current_source = hvx_system_local_time;
}

hvx_local_time_source hvx_set_local_time_source(hvx_local_time_source source) {
  const hvx_local_time_source previous = current_source;
  current_source = source ? source : hvx_system_local_time;
  return previous;
}

hvx_local_time hvx_local_time_from_tm(const std::tm& local) {
  // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool hvx_local_time_now(hvx_local_time* now) { return current_source(now); }
