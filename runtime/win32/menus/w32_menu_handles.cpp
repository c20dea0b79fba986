// Native menu handles and accelerator tables a program makes itself.
#include <halvex/menus.h>

#include "win32/window/w32_window_state.h"

namespace {

HMENU as_menu(intptr_t menu) { return reinterpret_cast<HMENU>(menu); }

}  // namespace

extern "C" {

void hvx_begininsertmenu(int32_t, int32_t) {}

// The table is not given to the message loop, so it changes no key handling.
void* ADDACCELERATOR(int32_t window, int32_t flags, int32_t key, int32_t command) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record || !hvx_w32_hwnd(record)) return nullptr;
  ACCEL entry{static_cast<BYTE>(flags), static_cast<WORD>(key), static_cast<WORD>(command)};
  return CreateAcceleratorTableA(&entry, 1);
}

intptr_t CREATEMENU(int32_t popup) {
  return reinterpret_cast<intptr_t>(popup ? CreatePopupMenu() : CreateMenu());
}

void APPENDMENU(intptr_t menu, const char* text, int32_t flags, int32_t id) {
  AppendMenuA(as_menu(menu), static_cast<UINT>(flags), static_cast<UINT_PTR>(id), text ? text : "");
}

void INSERTMENU(intptr_t menu, int32_t position, const char* text, int32_t flags, int32_t id) {
  InsertMenuA(as_menu(menu), static_cast<UINT>(position), static_cast<UINT>(flags),
              static_cast<UINT_PTR>(id), text ? text : "");
}

}  // extern "C"
