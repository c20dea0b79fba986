// Greying and checking entries of a window's bar.
#include <halvex/menus.h>

#include "win32/menus/w32_menu_state.h"
#include "win32/window/w32_new_text.h"
#include "win32/window/w32_window_state.h"

extern "C" {

char* ENABLEMENUITEM(int32_t, intptr_t, int32_t) { return hvx_w32_new_empty_text(); }

void ENABLEMENU(int32_t window, int32_t position, int32_t enable) {
  hvx_window_record* record = hvx_find_live_window(window);
  HMENU bar = record && hvx_w32_hwnd(record) ? GetMenu(hvx_w32_hwnd(record)) : nullptr;
  if (!bar) return;
  EnableMenuItem(bar, static_cast<UINT>(position), MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
  DrawMenuBar(hvx_w32_hwnd(record));
}

// CheckMenuItem by command searches the bar's popups too.
char* CHECKMENUITEM(int32_t window, int32_t id, int32_t check) {
  hvx_w32_menu_state* state = hvx_w32_menu_state_of(hvx_find_live_window(window), false);
  if (state && state->bar)
    CheckMenuItem(state->bar, static_cast<UINT>(id), MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED));
  return hvx_w32_new_empty_text();
}

}  // extern "C"
