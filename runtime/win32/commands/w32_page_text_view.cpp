// The pages notebooks know: the multi-line edits CreateControl made.
#include <vector>

#include "win32/commands/w32_notebook.h"

namespace {

std::vector<hvx_w32_page>& pages() {
  static std::vector<hvx_w32_page> all;
  return all;
}

}  // namespace

void hvx_w32_add_page(HWND page) {
  pages().push_back(hvx_w32_page{page, nullptr, nullptr, nullptr, nullptr, -1, false, false, false});
}

hvx_w32_page* hvx_w32_find_page(HWND page) {
  if (!page || !IsWindow(page)) return nullptr;
  for (hvx_w32_page& known : pages())
    if (known.page == page) return &known;
  return nullptr;
}

bool hvx_w32_page_command(HWND from, int32_t code) {
  if (!from) return false;
  for (hvx_w32_page& known : pages()) {
    if (known.close == from) {
      // The program may make pages from the callback: copied out first.
      hvx_page_tab_callback callback = known.callback;
      void* user_data = known.user_data;
      if (callback && code == BN_CLICKED) callback(from, user_data);
      return true;
    }
    if (known.page != from) continue;
    if (code == EN_CHANGE && known.watched && !known.loading) known.dirty = true;
    return true;
  }
  return false;
}
