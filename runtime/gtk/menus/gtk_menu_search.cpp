// Finding items of a window's bar, greying and checking them.
#include <cstdlib>
#include <cstring>

#include <halvex/menus.h>

#include "gtk/menus/gtk_menu_activate.h"
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_quark.h"

namespace {

GtkWidget* find_item(GtkWidget* widget, int32_t id);

GtkWidget* find_in_children(GtkWidget* container, int32_t id) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(container));
  GtkWidget* found = nullptr;
  for (GList* at = children; at && !found; at = at->next) found = find_item(GTK_WIDGET(at->data), id);
  g_list_free(children);
  return found;
}

// Depth first: the item itself, its drop-down, then a container's children.
// Unset data reads as 0, so 0 never matches.
GtkWidget* find_item(GtkWidget* widget, int32_t id) {
  if (GTK_IS_MENU_ITEM(widget)) {
    auto own = GPOINTER_TO_INT(g_object_get_qdata(G_OBJECT(widget), hvx_gtk_quark<HVX_KEY_MENU_ID>()));
    if (id != 0 && own == id) return widget;
    if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)))
      if (GtkWidget* found = find_item(submenu, id)) return found;
  }
  return GTK_IS_CONTAINER(widget) ? find_in_children(widget, id) : nullptr;
}

GtkWidget* bar_of(int32_t window) {
  hvx_gtk_menu_state* state = hvx_gtk_menu_state_of(hvx_find_open_window(window), false);
  return state && state->bar && GTK_IS_WIDGET(state->bar) ? state->bar : nullptr;
}

GtkWidget* item_of(int32_t window, int32_t id) {
  GtkWidget* bar = bar_of(window);
  return bar ? find_item(bar, id) : nullptr;
}

char* new_empty_text() { return strdup(""); }

}  // namespace

extern "C" {

char* ENABLEMENUITEM(int32_t window, intptr_t item, int32_t enable) {
  const int32_t id = item ? hvx_menu_item_id(item) : -1;
  if (id != -1)
    if (GtkWidget* found = item_of(window, id)) gtk_widget_set_sensitive(found, enable != 0);
  return new_empty_text();
}

void ENABLEMENU(int32_t window, int32_t position, int32_t enable) {
  GtkWidget* bar = bar_of(window);
  if (!bar || position < 0) return;
  GList* titles = gtk_container_get_children(GTK_CONTAINER(bar));
  if (GList* at = g_list_nth(titles, static_cast<guint>(position)))
    gtk_widget_set_sensitive(GTK_WIDGET(at->data), enable != 0);
  g_list_free(titles);
}

char* CHECKMENUITEM(int32_t window, int32_t id, int32_t check) {
  GtkWidget* found = item_of(window, id);
  if (found && GTK_IS_CHECK_MENU_ITEM(found))
    hvx_gtk_set_menu_check(GTK_CHECK_MENU_ITEM(found), check != 0);
  return new_empty_text();
}

}  // extern "C"
