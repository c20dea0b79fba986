// The GTK print dialog answered as a user answers it: "Print to File"
// picked in the printer list by a click, then Print.
#pragma once

#include <gtk/gtk.h>

#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace hvxtest::gtk {

// The first descendant of `widget` of `type`, depth first.
inline GtkWidget* find_descendant(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* at = children; at && !found; at = at->next)
    found = find_descendant(GTK_WIDGET(at->data), type);
  g_list_free(children);
  return found;
}

// The print dialog while it is shown, or null.
inline GtkWidget* shown_print_dialog() {
  const GType dialog_type = g_type_from_name("GtkPrintUnixDialog");  // 0 until one is made
  if (!dialog_type) return nullptr;
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* at = windows; at && !found; at = at->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(at->data, dialog_type) && gtk_widget_get_mapped(GTK_WIDGET(at->data)))
      found = GTK_WIDGET(at->data);
  g_list_free(windows);
  return found;
}

// The printer list's row that shows `name` in any text column.
inline bool find_printer_row(GtkTreeView* view, const char* name, GtkTreePath** path) {
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  GtkTreeIter iter;
  for (bool more = model && gtk_tree_model_get_iter_first(model, &iter); more;
       more = gtk_tree_model_iter_next(model, &iter)) {
    for (int column = 0; column < gtk_tree_model_get_n_columns(model); ++column) {
      if (gtk_tree_model_get_column_type(model, column) != G_TYPE_STRING) continue;
      gchar* text = nullptr;
      gtk_tree_model_get(model, &iter, column, &text, -1);
      const bool match = g_strcmp0(text, name) == 0;
      g_free(text);
      if (match) {
        *path = gtk_tree_model_get_path(model, &iter);
        return true;
      }
    }
  }
  return false;
}

inline void click_row(GtkTreeView* view, GtkTreePath* path) {
  GdkRectangle cell{};
  gtk_tree_view_get_cell_area(view, path, gtk_tree_view_get_column(view, 0), &cell);
  int wx = 0, wy = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x + 4, cell.y + cell.height / 2, &wx, &wy);
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(GTK_WIDGET(view), top, wx, wy, &x, &y);
  x11::click(x11::window_of(top), x, y);
}

// One tick of the answer: picks "Print to File" while it is not picked and
// clicks Print once it can be; true when Print was clicked. Asked again on
// later ticks while the printers are still being listed.
inline bool print_to_file(GtkWidget* dialog) {
  auto* view = GTK_TREE_VIEW(find_descendant(dialog, GTK_TYPE_TREE_VIEW));
  GtkTreePath* row = nullptr;
  if (!view || !find_printer_row(view, "Print to File", &row)) return false;
  const bool selected = gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(view), row);
  if (!selected) click_row(view, row);
  gtk_tree_path_free(row);
  GtkWidget* print = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  if (!selected || !gtk_widget_is_sensitive(print)) return false;
  click_widget(print);
  return true;
}

}  // namespace hvxtest::gtk
