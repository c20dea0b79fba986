// Finding the list behind a control widget.
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"

namespace {

GtkTreeView* tree_or_null(gpointer widget) {
  return GTK_IS_TREE_VIEW(widget) ? GTK_TREE_VIEW(widget) : nullptr;
}

GtkWidget* bin_child(GtkWidget* widget) {
  return GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
}

}  // namespace

GtkTreeView* hvx_gtk_find_tree_view(GtkWidget* widget) {
  if (GtkTreeView* view = tree_or_null(g_object_get_data(G_OBJECT(widget), HVX_KEY_TREE_VIEW)))
    return view;
  if (GtkTreeView* view = tree_or_null(widget)) return view;
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return nullptr;
  GtkWidget* child = bin_child(widget);
  if (GtkTreeView* view = tree_or_null(child)) return view;
  if (!GTK_IS_VIEWPORT(child)) return nullptr;
  GtkWidget* inner = bin_child(child);
  if (GtkTreeView* view = tree_or_null(inner)) return view;
  return GTK_IS_EVENT_BOX(inner) ? tree_or_null(bin_child(inner)) : nullptr;
}

GtkTextView* hvx_gtk_find_line_list(GtkWidget* widget) {
  gpointer view = g_object_get_data(G_OBJECT(widget), HVX_KEY_LV_TEXTVIEW);
  return GTK_IS_TEXT_VIEW(view) ? GTK_TEXT_VIEW(view) : nullptr;
}
