// Settings on Windows: string values of the registry.
#include <windows.h>

#include <cstring>

#include "core/settings.h"

namespace {

constexpr DWORD value_limit = 4096;

struct registry_root {
  const char* name;
  HKEY key;
};

const registry_root roots[] = {
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},   {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},   {"HKEY_USERS", HKEY_USERS},
    {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
};

// The root named at the start of the key text (the current user when
// none is), and the subkey after it with "/" read as "\".
HKEY split_key(const char* key, std::string* subkey) {
  HKEY root = HKEY_CURRENT_USER;
  const char* rest = key ? key : "";
  for (const registry_root& candidate : roots) {
    const std::size_t length = std::strlen(candidate.name);
    if (_strnicmp(rest, candidate.name, length) == 0 &&
        (rest[length] == '\\' || rest[length] == '/')) {
      root = candidate.key;
      rest += length + 1;
      break;
    }
  }
  *subkey = rest;
  for (char& c : *subkey) {
    if (c == '/') c = '\\';
  }
  return root;
}

bool is_text(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

}  // namespace

bool hvx_read_setting(const char* key, const char* value_name, std::string* value) {
  std::string subkey;
  const HKEY root = split_key(key, &subkey);
  HKEY opened;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  char text[value_limit];
  DWORD size = value_limit;
  DWORD type = REG_NONE;
  const char* name = value_name && *value_name ? value_name : nullptr;
  const LONG status =
      RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(opened);
  if (status != ERROR_SUCCESS || !is_text(type)) return false;
  // A multi-string gives its first string; the text ends within the buffer.
  text[size < value_limit ? size : value_limit - 1] = '\0';
  *value = text;
  return true;
}
