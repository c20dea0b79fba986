// The menu block: BEGINMENU names the window, MENUTITLE adds a drop-down,
// MENUITEM and SEPARATOR fill the current one, BEGINPOPUP and ENDPOPUP
// nest popups of check items, ENDMENU puts the bar on show.
#include <cstdarg>
#include <cstdio>

#include <halvex/menus.h>

#include "core/program_state.h"
#include "core/window/backend.h"
#include "core/window/menus/menu_model.h"

namespace {

const hvx_menu_rules& rules() { return hvx_backend_menu_rules; }

void report(const char* format, ...) {
  if (!rules().reports) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
}

// A null text is refused with `message` where the back end reports, and
// taken as "" where it does not.
bool accepted(const char*& text, const char* message) {
  if (text) return true;
  if (rules().reports) {
    std::fputs(message, stderr);
    return false;
  }
  text = "";
  return true;
}

hvx_window_record* menu_window() {
  int32_t handle = g_hvx_menu_target_window;
  if (!handle && rules().falls_back_to_main) handle = g_main_window_handle;
  return hvx_find_live_window(handle);
}

hvx_menu_state* menu_state() { return hvx_menu_state_of(menu_window(), false); }

}  // namespace

extern "C" {

void* hvx_beginmenu(int32_t window) {
  hvx_window_record* record = hvx_find_open_window(window);
  if (!record) {
    report("ERROR: hvx_beginmenu: window %d not found\n", window);
    return nullptr;
  }
  if (!record->platform) {
    report("ERROR: hvx_beginmenu: window %d has no GTK window\n", window);
    return nullptr;
  }
  g_hvx_menu_target_window = window;
  hvx_menu_state* state = hvx_menu_state_of(record, true);
  if (!state) {
    report("ERROR: hvx_beginmenu: failed to allocate menu state\n");
    return nullptr;
  }
  return hvx_backend_menu_begin(record, *state) ? state : nullptr;
}

void hvx_menutitle(const char* title) {
  if (!accepted(title, "ERROR: hvx_menutitle: NULL title\n")) return;
  hvx_menu_state* state = menu_state();
  if (!state) {
    report("ERROR: hvx_menutitle: no active menu (call BEGINMENU first)\n");
    return;
  }
  if (!state->bar) {
    report("ERROR: hvx_menutitle: menu bar not created\n");
    return;
  }
  if (void* menu = hvx_backend_menu_title(*state, title)) state->current = menu;
}

void hvx_menuitem(const char* text, int32_t flags, int32_t id) {
  if (!accepted(text, "ERROR: hvx_menuitem: NULL title\n")) return;
  hvx_window_record* record = menu_window();
  hvx_menu_state* state = hvx_menu_state_of(record, false);
  if (!state) {
    report("ERROR: hvx_menuitem: no active menu (call BEGINMENU first)\n");
    return;
  }
  if (!state->current) {
    report("ERROR: hvx_menuitem: no current menu (call MENUTITLE first)\n");
    return;
  }
  const hvx_menu_entry entry =
      hvx_backend_menu_item(record, *state, text, flags, id, state->check_depth > 0);
  if (entry.native && id != 0) state->items.try_emplace(id, entry);
}

void hvx_separator(void) {
  hvx_menu_state* state = menu_state();
  if (state && state->current) hvx_backend_menu_separator(*state);
}

const char* hvx_beginpopup(const char* title) {
  static const char empty[] = "";
  if (!accepted(title, "ERROR: hvx_beginpopup: NULL title\n")) return empty;
  hvx_menu_state* state = menu_state();
  if (!state) {
    report("ERROR: hvx_beginpopup: no active menu (BEGINMENU/MENUTITLE)\n");
    return empty;
  }
  if (!state->current) {
    report("ERROR: hvx_beginpopup: no current GtkMenu\n");
    return empty;
  }
  if (state->depth >= HVX_MENU_MAX_DEPTH) {
    report("ERROR: hvx_beginpopup: popup nesting too deep\n");
    return empty;
  }
  void* popup = hvx_backend_menu_popup(*state, title);
  if (!popup) return empty;
  state->stack[state->depth++] = state->current;
  state->current = popup;
  ++state->check_depth;
  return empty;
}

void hvx_endpopup(void) {
  hvx_menu_state* state = menu_state();
  if (!state) {
    report("WARNING: hvx_endpopup: no menu state\n");
    return;
  }
  if (state->depth < 1) {
    report("WARNING: hvx_endpopup: stack underflow\n");
    return;
  }
  state->current = state->stack[--state->depth];
  if (state->check_depth > 0) --state->check_depth;
}

void hvx_endmenu(void) {
  if (hvx_window_record* record = menu_window())
    hvx_backend_menu_end(record, hvx_menu_state_of(record, false));
  if (rules().end_clears_target) g_hvx_menu_target_window = 0;
}

}  // extern "C"
