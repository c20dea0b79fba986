// What both back ends' menus share: each window's menu while a block builds
// it and afterwards, the index that finds an item by identifier at once,
// the window a block builds for, and how an item operand is read.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/window/window_table.h"

extern "C" {
// The window named by the last BEGINMENU; ENDMENU clears it on GTK.
extern int32_t g_hvx_menu_target_window;
}

// Most nesting of popups inside one drop-down.
constexpr int HVX_MENU_MAX_DEPTH = 16;

// An item as its back end reaches it: GTK keeps the item widget, Win32 the
// popup holding it and its position there.
struct hvx_menu_entry {
  void* native;  // null when the item could not be made
  int32_t position;
  bool check;  // made inside a popup: a check item
};

// Made zeroed on the window's first BEGINMENU and kept for the run.
struct hvx_menu_state {
  void* bar;
  void* current;  // the drop-down that items are appended to
  void* stack[HVX_MENU_MAX_DEPTH];
  int32_t depth;
  int32_t check_depth;  // above 0, new items are check items
  // The first item made with each identifier (0 is never one): items are
  // only appended, so this is also the first a search of the bar meets.
  std::unordered_map<int32_t, hvx_menu_entry> items;
};

// The window's menu state; made when `create` and it has none. Null when
// there is none (or it cannot be made).
hvx_menu_state* hvx_menu_state_of(const hvx_window_record* record, bool create);

// The item with this identifier in the window's menu, or null.
const hvx_menu_entry* hvx_menu_find(const hvx_window_record* record, int32_t id);

// The bar's items are gone (the bar was destroyed): none is found any more.
void hvx_menu_forget_items(hvx_menu_state& state);

// An item operand: below 65536 (negative ones too) the identifier itself;
// otherwise a decimal text when a whole string is readable there (-1 when
// it is not a whole number), else its low 32 bits.
int32_t hvx_menu_item_id(intptr_t item);
