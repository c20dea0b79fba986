// Settings on Linux: the few the programs ask for, from the environment.
#include <strings.h>

#include "core/environment.h"
#include "core/settings.h"

// The first argument is ignored: the value name alone selects the setting, and value stays
// untouched when the answer is false.
bool hvx_read_setting(const char*, const char* value_name, std::string* value) {
  if (!value_name) return false;
  if (strcasecmp(value_name, "LOCALAPPDATA") == 0) {
    const char* home = hvx_env_value("HOME");
    if (!home) return false;
    *value = std::string(home) + "/.local/share";
    return true;
  }
  if (std::string(value_name) == "iCountry") {
    const char* country = hvx_env_value("LC_ALL");
    // LC_ALL outranks LANG, the same precedence the C library uses for locales.
    if (!country) country = hvx_env_value("LANG");
    if (!country) return false;
    *value = country;
    return true;
  }
  return false;
}
