#include "gtk/window/gtk_map_children.h"

#include <vector>

#include "gtk/window/gtk_window.h"

namespace {

void collect_hidden(GtkWidget* widget, GtkWidget* content_area, std::vector<GtkWidget*>* hidden) {
  if (GTK_IS_MENU(widget) || GTK_IS_MENU_ITEM(widget)) return;
  if (widget != content_area && !gtk_widget_get_visible(widget)) hidden->push_back(widget);
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child; child = child->next)
    collect_hidden(GTK_WIDGET(child->data), content_area, hidden);
  g_list_free(children);
}

void show_menu_bar(GtkWidget* bar) {
  gtk_widget_show(bar);
  GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
  for (GList* item = items; item; item = item->next) gtk_widget_show(GTK_WIDGET(item->data));
  g_list_free(items);
}

void show_box_child(GtkWidget* child, GtkWidget* content_area) {
  if (GTK_IS_MENU_BAR(child)) {
    show_menu_bar(child);
    return;
  }
  std::vector<GtkWidget*> hidden;
  collect_hidden(child, content_area, &hidden);
  gtk_widget_show_all(child);
  for (GtkWidget* widget : hidden) gtk_widget_hide(widget);
}

}  // namespace

void hvx_gtk_show_children(GtkWidget* toplevel) {
  GtkWidget* box = hvx_gtk_vbox(toplevel);
  if (!box && GTK_IS_BIN(toplevel)) box = gtk_bin_get_child(GTK_BIN(toplevel));
  if (box) {
    gtk_widget_show(box);
    if (GTK_IS_CONTAINER(box)) {
      GtkWidget* content_area = hvx_gtk_content_area(toplevel);
      GList* children = gtk_container_get_children(GTK_CONTAINER(box));
      for (GList* child = children; child; child = child->next)
        show_box_child(GTK_WIDGET(child->data), content_area);
      g_list_free(children);
    }
  }
}

void hvx_gtk_map_with_children(GtkWidget* toplevel) {
  hvx_gtk_show_children(toplevel);
  gtk_widget_show(toplevel);
}
