// String settings as heap copies, or a copy of the caller's default.
#include <halvex/strings.h>
#include <halvex/system.h>

#include <cstring>

#include "core/settings.h"

extern "C" const char* hvx_reggetstring(const char* key, const char* value_name,
                                        const char* default_text) {
  std::string value;
  const char* result = hvx_read_setting(key, value_name, &value) ? value.c_str()
                       : default_text                              ? default_text
                                                                   : "";
  char* copy = strdup(result);
  return copy ? copy : hvx_empty_str;
}
