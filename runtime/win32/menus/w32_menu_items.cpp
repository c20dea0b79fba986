// Items of the current popup; no nesting of popups on this back end.
#include <halvex/menus.h>

#include "win32/menus/w32_menu_state.h"

extern "C" {

// The flags (greyed among them) are not passed on: items start enabled.
void hvx_menuitem(const char* text, int32_t, int32_t id) {
  hvx_w32_menu_state* state = hvx_w32_target_menu_state();
  if (!state || !state->current) return;
  AppendMenuA(state->current, MF_STRING, static_cast<UINT_PTR>(id < 0 ? 0 : id), text ? text : "");
}

void hvx_separator(void) {
  hvx_w32_menu_state* state = hvx_w32_target_menu_state();
  if (state && state->current) AppendMenuA(state->current, MF_SEPARATOR, 0, nullptr);
}

const char* hvx_beginpopup(const char*) {
  static const char empty[] = "";
  return empty;
}

void hvx_endpopup(void) {}

}  // extern "C"
