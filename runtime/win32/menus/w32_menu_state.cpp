#include "win32/menus/w32_menu_state.h"

#include "core/window/backend.h"

// The native menus take null texts as "", report nothing, use the target
// window only and keep it after ENDMENU.
const hvx_menu_rules hvx_backend_menu_rules{false, false, false};

void hvx_w32_menu_picked(const hvx_window_record* record, int32_t id) {
  const hvx_menu_entry* entry = hvx_menu_find(record, id);
  if (!entry || !entry->check) return;
  HMENU menu = hvx_w32_menu(entry->native);
  const UINT position = static_cast<UINT>(entry->position);
  const bool checked = GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED;
  CheckMenuItem(menu, position, MF_BYPOSITION | (checked ? MF_UNCHECKED : MF_CHECKED));
}
