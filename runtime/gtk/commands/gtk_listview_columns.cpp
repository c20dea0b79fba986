// The columns of a tree-form list: each asks for the width the program gave
// it, or else for what its title and cells need (at least 40 pixels), and
// the tree view shares what is left of its width among the expanding ones.
#include "gtk/commands/gtk_listview.h"

namespace {

constexpr int kNarrowestColumn = 40;

}  // namespace

intptr_t hvx_gtk_tree_list_add_column(GtkTreeView* view, const hvx_gtk_command& c) {
  if (!hvx_lv_is_column(c.index)) return c.index;
  GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
  g_object_set(renderer, "ypad", 0, "xpad", 2, "height", -1, nullptr);
  hvx_gtk_cmd_text title(c);
  GtkTreeViewColumn* column =
      gtk_tree_view_column_new_with_attributes(title.c_str(), renderer, "text", c.index, nullptr);
  gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_GROW_ONLY);
  gtk_tree_view_column_set_min_width(column, kNarrowestColumn);
  gtk_tree_view_column_set_expand(column, TRUE);
  hvx_lv_install_cell_data(column);
  gtk_tree_view_append_column(view, column);
  return c.index;
}

void hvx_gtk_tree_list_column_width(GtkTreeView* view, const hvx_gtk_command& c) {
  GtkTreeViewColumn* column = c.index >= 0 ? gtk_tree_view_get_column(view, c.index) : nullptr;
  if (!column) return;
  bool width_given = hvx_lv_width_given(c.value);
  int width = static_cast<int>(c.value);
  if (width_given && gtk_tree_view_get_n_columns(view) > 1) {
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, width);
    gtk_tree_view_column_set_expand(column, FALSE);
    return;
  }
  gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_GROW_ONLY);
  gtk_tree_view_column_set_expand(column, TRUE);
  if (width_given) gtk_tree_view_column_set_min_width(column, width);
}
