// Greying and checking items by identifier, greying drop-downs by position.
#include <cstring>

#include <halvex/menus.h>

#include "core/window/backend.h"
#include "core/window/menus/menu_model.h"

extern "C" {

char* ENABLEMENUITEM(int32_t window, intptr_t item, int32_t enable) {
  const int32_t id = item ? hvx_menu_item_id(item) : -1;
  if (id != -1)
    if (const hvx_menu_entry* entry = hvx_menu_find(hvx_find_live_window(window), id))
      hvx_backend_menu_enable(*entry, enable != 0);
  return strdup("");
}

void ENABLEMENU(int32_t window, int32_t position, int32_t enable) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (record && position >= 0) hvx_backend_menu_enable_title(record, position, enable != 0);
}

// Only check items take a mark: a plain item with the identifier stays as it is.
char* CHECKMENUITEM(int32_t window, int32_t id, int32_t check) {
  const hvx_menu_entry* entry = hvx_menu_find(hvx_find_live_window(window), id);
  if (entry && entry->check) hvx_backend_menu_check(*entry, check != 0);
  return strdup("");
}

}  // extern "C"
