// Greying and checking items the core found, by their place in their popup,
// so the cost does not grow with the menu; greying the bar's drop-downs.
#include "core/window/backend.h"
#include "win32/menus/w32_menu_state.h"
#include "win32/window/w32_window_state.h"

void hvx_backend_menu_enable(const hvx_menu_entry& entry, bool enable) {
  EnableMenuItem(hvx_w32_menu(entry.native), static_cast<UINT>(entry.position),
                 MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
}

void hvx_backend_menu_check(const hvx_menu_entry& entry, bool check) {
  CheckMenuItem(hvx_w32_menu(entry.native), static_cast<UINT>(entry.position),
                MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void hvx_backend_menu_enable_title(hvx_window_record* record, int32_t position, bool enable) {
  HMENU bar = GetMenu(hvx_w32_hwnd(record));
  if (!bar) return;
  EnableMenuItem(bar, static_cast<UINT>(position), MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
  DrawMenuBar(hvx_w32_hwnd(record));
}
