// The native menu bar and its popups; a second block rebuilds the bar.
#include <halvex/menus.h>

#include <cstring>

#include "win32/menus/w32_menu_state.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr std::size_t kTitleBytes = 256;

}  // namespace

extern "C" {

void* hvx_beginmenu(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record || !hvx_w32_hwnd(record)) return nullptr;
  g_hvx_menu_target_window = window;
  if (hvx_w32_menu_state* state = hvx_w32_menu_state_of(record, false)) {
    if (state->bar) {
      SetMenu(hvx_w32_hwnd(record), nullptr);
      DestroyMenu(state->bar);
      state->bar = nullptr;
    }
    state->current = nullptr;
    return state;
  }
  hvx_w32_menu_state* state = hvx_w32_menu_state_of(record, true);
  if (!state) return nullptr;
  state->bar = CreateMenu();
  return state;
}

void hvx_menutitle(const char* title) {
  hvx_w32_menu_state* state = hvx_w32_target_menu_state();
  if (!state) return;
  if (!state->bar) state->bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  char text[kTitleBytes] = {};
  if (title) std::strncpy(text, title, kTitleBytes - 1);
  AppendMenuA(state->bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), text);
  state->current = popup;
}

void hvx_endmenu(void) {
  hvx_window_record* record = hvx_find_live_window(g_hvx_menu_target_window);
  hvx_w32_menu_state* state = hvx_w32_menu_state_of(record, false);
  if (!state || !hvx_w32_hwnd(record)) return;
  if (state->bar) {
    SetMenu(hvx_w32_hwnd(record), state->bar);
    DrawMenuBar(hvx_w32_hwnd(record));
  }
  state->current = nullptr;
}

}  // extern "C"
