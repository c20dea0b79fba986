// Greying and checking items the core found, greying the bar's drop-downs.
#include "core/window/backend.h"
#include "gtk/menus/gtk_menu_activate.h"
#include "gtk/menus/gtk_menu_state.h"

void hvx_backend_menu_enable(const hvx_menu_entry& entry, bool enable) {
  gtk_widget_set_sensitive(static_cast<GtkWidget*>(entry.native), enable);
}

void hvx_backend_menu_check(const hvx_menu_entry& entry, bool check) {
  hvx_gtk_set_menu_check(GTK_CHECK_MENU_ITEM(entry.native), check);
}

void hvx_backend_menu_enable_title(hvx_window_record* record, int32_t position, bool enable) {
  GtkWidget* bar = hvx_gtk_menu_bar(record);
  if (!bar || !GTK_IS_WIDGET(bar)) return;
  GList* titles = gtk_container_get_children(GTK_CONTAINER(bar));
  if (GList* at = g_list_nth(titles, static_cast<guint>(position)))
    gtk_widget_set_sensitive(GTK_WIDGET(at->data), enable);
  g_list_free(titles);
}
