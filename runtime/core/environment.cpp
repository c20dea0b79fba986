/*
 * Looks variables up afresh on each call; an empty value counts as unset.
 */
#include "core/environment.h"

#include <cstdlib>
#include <cstring>

const char* hvx_env_value(const char* name) {
  const char* value = std::getenv(name);
  return (value && *value) ? value : nullptr;
}

bool hvx_env_on(const char* name) {
  const char* value = hvx_env_value(name);
  return value && std::strcmp(value, "0") != 0;
}
