#include "gtk/menus/gtk_menu_proxy.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kModulesCapacity = 8192;

bool is_menu_proxy(const char* entry, size_t length) {
  const char* proxies[] = {"unity-gtk", "appmenu-gtk"};
  for (const char* proxy : proxies) {
    size_t n = std::strlen(proxy);
    for (size_t i = 0; i + n <= length; ++i)
      if (std::memcmp(entry + i, proxy, n) == 0) return true;
  }
  return false;
}

// Appends entry (with a ":" separator when out is not empty); false when it
// would not fit with its terminating NUL.
bool append_entry(char* out, size_t* used, const char* entry, size_t length) {
  size_t separator = *used ? 1 : 0;
  if (*used + separator + length + 1 > kModulesCapacity) return false;
  if (separator) out[(*used)++] = ':';
  std::memcpy(out + *used, entry, length);
  *used += length;
  out[*used] = '\0';
  return true;
}

void filter_gtk_modules(const char* modules) {
  static char kept[kModulesCapacity];
  size_t used = 0;
  kept[0] = '\0';
  for (const char* entry = modules; *entry;) {
    size_t length = std::strcspn(entry, ":");
    if (length && !is_menu_proxy(entry, length) && !append_entry(kept, &used, entry, length))
      break;
    entry += length;
    if (*entry == ':') ++entry;
  }
  if (used)
    setenv("GTK_MODULES", kept, 1);
  else
    unsetenv("GTK_MODULES");
}

}  // namespace

void hvx_gtk_strip_menu_proxy() {
  static bool stripped = false;
  if (stripped) return;
  stripped = true;
  unsetenv("UBUNTU_MENUPROXY");
  const char* modules = std::getenv("GTK_MODULES");
  if (modules && *modules) filter_gtk_modules(modules);
}
