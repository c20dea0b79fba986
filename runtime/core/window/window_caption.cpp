// Window titles; each call returns a new heap string the program owns.
#include <halvex/window.h>

#include <cstdlib>

#include "core/window/backend.h"

namespace {

char* new_empty_text() { return static_cast<char*>(std::calloc(1, 1)); }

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

}  // extern "C"
