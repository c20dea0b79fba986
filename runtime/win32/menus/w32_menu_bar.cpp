// The native menu bar and its popups; a second block rebuilds the bar.
#include <cstring>

#include "core/window/backend.h"
#include "win32/menus/w32_menu_state.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr std::size_t kTitleBytes = 256;

// Takes the old bar off the window and destroys it with its items.
void drop_bar(const hvx_window_record* record, hvx_menu_state& state) {
  if (!state.bar) return;
  SetMenu(hvx_w32_hwnd(record), nullptr);
  DestroyMenu(hvx_w32_menu(state.bar));
  state.bar = nullptr;
  hvx_menu_forget_items(state);
}

}  // namespace

bool hvx_backend_menu_begin(hvx_window_record* record, hvx_menu_state& state) {
  drop_bar(record, state);
  state.current = nullptr;
  state.depth = 0;
  state.check_depth = 0;
  state.bar = CreateMenu();
  return true;
}

void* hvx_backend_menu_title(hvx_menu_state& state, const char* title) {
  HMENU popup = CreatePopupMenu();
  char text[kTitleBytes] = {};
  std::strncpy(text, title, kTitleBytes - 1);
  AppendMenuA(hvx_w32_menu(state.bar), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), text);
  return popup;
}

void hvx_backend_menu_end(hvx_window_record* record, hvx_menu_state* state) {
  if (!state) return;
  if (state->bar) {
    SetMenu(hvx_w32_hwnd(record), hvx_w32_menu(state->bar));
    DrawMenuBar(hvx_w32_hwnd(record));
  }
  state->current = nullptr;
}
