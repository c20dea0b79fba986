// Window titles and icons; each call returns a new heap string the program
// owns.
#include <halvex/window.h>

#include <cstdint>
#include <cstdlib>

#include "core/readable_memory.h"
#include "core/window/backend.h"

namespace {

char* new_empty_text() { return static_cast<char*>(std::calloc(1, 1)); }

// Pointer values below this are resource numbers, not file names.
constexpr uintptr_t kLowestNameAddress = 65536;

}  // namespace

extern "C" {

char* GETCAPTION(int32_t handle) {
  hvx_window_record* record = hvx_find_live_window(handle);
  char* title = record ? hvx_backend_caption(record) : nullptr;
  return title ? title : new_empty_text();
}

char* SETCAPTION(int32_t handle, const char* text) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (record && text) hvx_backend_set_caption(record, text);
  return new_empty_text();
}

// An icon named by a resource number, an unreadable address or an empty name
// is ignored; so is a file the back end cannot read as an icon.
char* SETICON(int32_t handle, const char* path) {
  hvx_window_record* record = hvx_find_live_window(handle);
  uintptr_t address = reinterpret_cast<uintptr_t>(path);
  if (record && address >= kLowestNameAddress && hvx_readable_text(address) && *path)
    hvx_backend_set_icon(record, path);
  return new_empty_text();
}

}  // extern "C"
