// Items of the current drop-down, and nested popups of check items.
#include <cstdio>
#include <cstring>

#include <halvex/menus.h>

#include "gtk/controls/gtk_control.h"  // label size
#include "gtk/menus/gtk_menu_activate.h"
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_quark.h"

namespace {

const char kNoMenu[] = "ERROR: hvx_menuitem: no active menu (call BEGINMENU first)\n";

// The item text up to its first tab: accelerator text is not shown.
void item_label(const char* text, char* out) {
  char shown[HVX_LABEL_TEXT_SIZE];
  std::size_t length = std::strcspn(text, "\t");
  if (length >= sizeof shown) length = sizeof shown - 1;
  std::memcpy(shown, text, length);
  shown[length] = '\0';
  hvx_gtk_menu_label(shown, out);
}

void check_current(const hvx_gtk_menu_state& state, const char* text) {
  if (gtk_widget_get_visible(state.current))
    std::fprintf(stderr, "WARNING: Dropdown menu is visible when it shouldn't be for item '%s'!\n",
                 text);
  if (!GTK_IS_MENU(state.current))
    std::fprintf(stderr, "ERROR: hvx_menuitem: current_menu is not a GtkMenu! It's a %s\n",
                 G_OBJECT_TYPE_NAME(state.current));
}

}  // namespace

extern "C" {

void hvx_menuitem(const char* text, int32_t flags, int32_t id) {
  if (!text) {
    std::fputs("ERROR: hvx_menuitem: NULL title\n", stderr);
    return;
  }
  hvx_window_record* record = hvx_gtk_menu_window();
  hvx_gtk_menu_state* state = hvx_gtk_menu_state_of(record, false);
  if (!state) {
    std::fputs(kNoMenu, stderr);
    return;
  }
  if (!state->current) {
    std::fputs("ERROR: hvx_menuitem: no current menu (call MENUTITLE first)\n", stderr);
    return;
  }
  char label[HVX_LABEL_TEXT_SIZE];
  item_label(text, label);
  GtkWidget* item = state->check_depth > 0 ? gtk_check_menu_item_new_with_mnemonic(label)
                                           : gtk_menu_item_new_with_mnemonic(label);
  if (!item) {
    std::fputs("ERROR: hvx_menuitem: failed to create menu item\n", stderr);
    return;
  }
  if (flags & 1) gtk_widget_set_sensitive(item, FALSE);  // Win32's greyed flag
  if (!hvx_gtk_connect_menu_activation(item, id))
    std::fprintf(stderr,
                 "ERROR: hvx_menuitem: failed to connect activate signal for menu item '%s' "
                 "(id=%d)\n",
                 text, id);
  g_object_set_qdata(G_OBJECT(item), hvx_gtk_quark<HVX_KEY_MENU_ID>(), GINT_TO_POINTER(id));
  g_object_set_qdata(G_OBJECT(item), hvx_gtk_quark<HVX_KEY_WINDOW_HANDLE>(),
                     GINT_TO_POINTER(record->handle));
  check_current(*state, text);
  gtk_menu_shell_append(GTK_MENU_SHELL(state->current), item);
  gtk_widget_show(item);
}

void hvx_separator(void) {
  hvx_gtk_menu_state* state = hvx_gtk_menu_state_of(hvx_gtk_menu_window(), false);
  if (!state || !state->current || !GTK_IS_MENU_SHELL(state->current)) return;
  GtkWidget* separator = gtk_separator_menu_item_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(state->current), separator);
  gtk_widget_show(separator);
}

const char* hvx_beginpopup(const char* title) {
  static const char empty[] = "";
  if (!title) {
    std::fputs("ERROR: hvx_beginpopup: NULL title\n", stderr);
    return empty;
  }
  hvx_gtk_menu_state* state = hvx_gtk_menu_state_of(hvx_gtk_menu_window(), false);
  if (!state) {
    std::fputs("ERROR: hvx_beginpopup: no active menu (BEGINMENU/MENUTITLE)\n", stderr);
    return empty;
  }
  if (!state->current || !GTK_IS_MENU(state->current)) {
    std::fputs("ERROR: hvx_beginpopup: no current GtkMenu\n", stderr);
    return empty;
  }
  if (state->depth >= HVX_MENU_MAX_DEPTH) {
    std::fputs("ERROR: hvx_beginpopup: popup nesting too deep\n", stderr);
    return empty;
  }
  char label[HVX_LABEL_TEXT_SIZE];
  hvx_gtk_menu_label(title, label);
  GtkWidget* item = gtk_menu_item_new_with_mnemonic(label);
  GtkWidget* submenu = gtk_menu_new();
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
  gtk_widget_hide(submenu);
  gtk_menu_shell_append(GTK_MENU_SHELL(state->current), item);
  gtk_widget_show(item);
  state->stack[state->depth++] = state->current;
  state->current = submenu;
  ++state->check_depth;
  return empty;
}

void hvx_endpopup(void) {
  hvx_gtk_menu_state* state = hvx_gtk_menu_state_of(hvx_gtk_menu_window(), false);
  if (!state) {
    std::fputs("WARNING: hvx_endpopup: no menu state\n", stderr);
    return;
  }
  if (state->depth < 1) {
    std::fputs("WARNING: hvx_endpopup: stack underflow\n", stderr);
    return;
  }
  state->current = state->stack[--state->depth];
  if (state->check_depth > 0) --state->check_depth;
}

}  // extern "C"
