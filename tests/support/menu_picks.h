// A handler that records the identifiers of the menu picks it hears.
#pragma once

#include <cstdint>
#include <vector>

#include <halvex/program.h>

namespace hvxtest {

inline std::vector<int32_t>& menu_picks() {
  static std::vector<int32_t> log;
  return log;
}

inline int record_menu_picks() {
  if (hvx_get_message() == HVX_MSG_MENUPICK) menu_picks().push_back(hvx_get_menunum());
  return 0;
}

}  // namespace hvxtest
