// Items of the current drop-down, separators and nested popups.
#include <cstdio>
#include <cstring>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"  // label size
#include "gtk/menus/gtk_menu_activate.h"
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_quark.h"

namespace {

// The item text up to its first tab: accelerator text is not shown.
void item_label(const char* text, char* out) {
  char shown[HVX_LABEL_TEXT_SIZE];
  std::size_t length = std::strcspn(text, "\t");
  if (length >= sizeof shown) length = sizeof shown - 1;
  std::memcpy(shown, text, length);
  shown[length] = '\0';
  hvx_gtk_menu_label(shown, out);
}

void check_current(GtkWidget* current, const char* text) {
  if (gtk_widget_get_visible(current))
    std::fprintf(stderr, "WARNING: Dropdown menu is visible when it shouldn't be for item '%s'!\n",
                 text);
  if (!GTK_IS_MENU(current))
    std::fprintf(stderr, "ERROR: hvx_menuitem: current_menu is not a GtkMenu! It's a %s\n",
                 G_OBJECT_TYPE_NAME(current));
}

}  // namespace

hvx_menu_entry hvx_backend_menu_item(const hvx_window_record* record, hvx_menu_state& state,
                                     const char* text, int32_t flags, int32_t id, bool check) {
  char label[HVX_LABEL_TEXT_SIZE];
  item_label(text, label);
  GtkWidget* item = check ? gtk_check_menu_item_new_with_mnemonic(label)
                          : gtk_menu_item_new_with_mnemonic(label);
  if (!item) {
    std::fputs("ERROR: hvx_menuitem: failed to create menu item\n", stderr);
    return {};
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
  auto* current = static_cast<GtkWidget*>(state.current);
  check_current(current, text);
  gtk_menu_shell_append(GTK_MENU_SHELL(current), item);
  gtk_widget_show(item);
  return {item, 0, check};
}

void hvx_backend_menu_separator(hvx_menu_state& state) {
  auto* current = static_cast<GtkWidget*>(state.current);
  if (!GTK_IS_MENU_SHELL(current)) return;
  GtkWidget* separator = gtk_separator_menu_item_new();
  gtk_menu_shell_append(GTK_MENU_SHELL(current), separator);
  gtk_widget_show(separator);
}

void* hvx_backend_menu_popup(hvx_menu_state& state, const char* title) {
  auto* current = static_cast<GtkWidget*>(state.current);
  if (!GTK_IS_MENU(current)) {
    std::fputs("ERROR: hvx_beginpopup: no current GtkMenu\n", stderr);
    return nullptr;
  }
  char label[HVX_LABEL_TEXT_SIZE];
  hvx_gtk_menu_label(title, label);
  GtkWidget* item = gtk_menu_item_new_with_mnemonic(label);
  GtkWidget* submenu = gtk_menu_new();
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
  gtk_widget_hide(submenu);
  gtk_menu_shell_append(GTK_MENU_SHELL(current), item);
  gtk_widget_show(item);
  return submenu;
}
