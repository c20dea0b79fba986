// Tree-form list commands on the list store of a tree view.
#include <halvex/program.h>

#include <algorithm>
#include <cstring>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"
#include "gtk/window/gtk_loading_window.h"

namespace {

constexpr int kPumpEvery = 128;

struct list {
  GtkTreeView* view;
  GtkListStore* store;
};

int believed_rows(GtkListStore* store) { return hvx_gtk_data_int(store, HVX_LV_ROWS); }
void believe_rows(GtkListStore* store, int rows) { hvx_gtk_set_data_int(store, HVX_LV_ROWS, rows); }

bool within_reach(const list& l, int index) {
  return hvx_lv_within_reach(index, believed_rows(l.store));
}

void set_cell(const list& l, int row, int column, const char* text) {
  GtkTreeIter iter;
  if (!hvx_lv_is_column(column) || !hvx_lv_nth_iter(l.store, row, &iter)) return;
  gtk_list_store_set(l.store, &iter, column, text, -1);
}

void clear(const list& l) {
  gtk_list_store_clear(l.store);
  believe_rows(l.store, 0);
  hvx_gtk_set_data_int(l.view, HVX_LV_PREPARED, 0);
  if (GtkAdjustment* adjustment = hvx_lv_vadjustment(l.view))
    gtk_adjustment_set_value(adjustment, gtk_adjustment_get_lower(adjustment));
  // Before its first draw a view has no window to scroll and starts at the top.
  if (!hvx_lv_option(l.view, HVX_LV_DOC_SCROLL) && gtk_widget_get_realized(GTK_WIDGET(l.view)))
    gtk_tree_view_scroll_to_point(l.view, -1, 0);
}

void remove_row(const list& l, int index) {
  GtkTreeIter iter;
  if (!hvx_lv_nth_iter(l.store, index, &iter)) return;
  gtk_list_store_remove(l.store, &iter);
  believe_rows(l.store, std::max(believed_rows(l.store) - 1, 0));
}

// Long fills run inside one handler: let the loading window paint now and then.
void pump_now_and_then() {
  static unsigned inserts = 0;
  if (++inserts % kPumpEvery == 0) hvx_gtk_loading_window_keep_alive();
}

intptr_t insert(const list& l, const hvx_gtk_command& c) {
  hvx_trace("LVINSERTITEM");
  if (!within_reach(l, c.index)) return -1;
  hvx_gtk_cmd_text text(c);
  int rows = believed_rows(l.store);
  if (c.index == rows) {
    gtk_list_store_insert_with_values(l.store, nullptr, -1, 0, text.c_str(), -1);
    believe_rows(l.store, rows + 1);
  } else {
    if (c.index > rows) hvx_lv_ensure_rows(l.store, c.index);
    set_cell(l, c.index, 0, text.c_str());
  }
  gtk_widget_queue_draw(GTK_WIDGET(l.view));
  hvx_lv_schedule_after_populate(l.view);
  pump_now_and_then();
  return c.index;
}

void update_cell(const list& l, const hvx_gtk_command& c) {
  if (!within_reach(l, c.index)) return;
  hvx_gtk_text text(hvx_lv_cell_text(c.value, c.data));
  if (c.index >= believed_rows(l.store)) hvx_lv_ensure_rows(l.store, c.index);
  set_cell(l, c.index, hvx_lv_column_of(c.value), text.c_str());
  gtk_widget_queue_draw(GTK_WIDGET(l.view));
}

void copy_cell(const list& l, const hvx_gtk_command& c) {
  int column = hvx_lv_column_of(c.value);
  GtkTreeIter iter;
  if (!hvx_lv_is_column(column) || c.index < 0 ||
      !hvx_lv_nth_iter(l.store, c.index, &iter)) {
    hvx_gtk_copy_out(c.data, HVX_LV_CELL_BUFFER, "");
    return;
  }
  char* cell = nullptr;
  gtk_tree_model_get(GTK_TREE_MODEL(l.store), &iter, column, &cell, -1);
  hvx_gtk_copy_out(c.data, HVX_LV_CELL_BUFFER, cell ? cell : "");
  g_free(cell);
}

// Document-scroll mode: the enclosing scrolled window scrolls the whole list.
void scroll_document_to(const list& l, GtkTreePath* path) {
  GtkAdjustment* adjustment = hvx_lv_vadjustment(l.view);
  if (!adjustment) return;
  GdkRectangle area;
  gtk_tree_view_get_background_area(l.view, path, nullptr, &area);
  double v = gtk_adjustment_get_value(adjustment), p = gtk_adjustment_get_page_size(adjustment);
  double lower = gtk_adjustment_get_lower(adjustment), upper = gtk_adjustment_get_upper(adjustment);
  if (v > area.y)
    gtk_adjustment_set_value(adjustment, area.y);
  else if (area.y + area.height > v + p)
    gtk_adjustment_set_value(adjustment,
                             std::min(upper - p, std::max(lower, area.y + area.height - p)));
}

void scroll_into_view(const list& l, GtkTreePath* path) {
  GtkTreePath* first = nullptr;
  GtkTreePath* last = nullptr;
  bool visible = gtk_tree_view_get_visible_range(l.view, &first, &last);
  if (!visible || gtk_tree_path_compare(path, first) < 0 || gtk_tree_path_compare(path, last) > 0)
    gtk_tree_view_scroll_to_cell(l.view, path, nullptr, FALSE, 0, 0);
  if (first) gtk_tree_path_free(first);
  if (last) gtk_tree_path_free(last);
}

void select_row(const list& l, int index) {
  GtkTreeIter iter;
  if (index < 0 || !hvx_lv_nth_iter(l.store, index, &iter)) return;
  gtk_tree_selection_select_iter(gtk_tree_view_get_selection(l.view), &iter);
  GtkTreePath* path = gtk_tree_model_get_path(GTK_TREE_MODEL(l.store), &iter);
  if (hvx_lv_option(l.view, HVX_LV_DOC_SCROLL))
    scroll_document_to(l, path);
  else
    scroll_into_view(l, path);
  gtk_tree_path_free(path);
}

intptr_t selected_row(const list& l) {
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(l.view), &model, &iter))
    return -1;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  int row = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  return row;
}

intptr_t find_row(const list& l, const hvx_gtk_command& c) {
  hvx_gtk_cmd_text wanted(c);
  GtkTreeModel* model = GTK_TREE_MODEL(l.store);
  GtkTreeIter iter;
  int row = 0;
  for (bool more = gtk_tree_model_get_iter_first(model, &iter); more;
       more = gtk_tree_model_iter_next(model, &iter), ++row) {
    char* cell = nullptr;
    gtk_tree_model_get(model, &iter, 0, &cell, -1);
    bool same = std::strcmp(cell ? cell : "", wanted.c_str()) == 0;
    g_free(cell);
    if (same) return row;
  }
  return -1;
}

}  // namespace

void hvx_lv_ensure_rows(GtkListStore* store, int index) {
  int rows = believed_rows(store);
  for (; rows <= index; ++rows) gtk_list_store_insert_with_values(store, nullptr, -1, -1);
  believe_rows(store, rows);
}

bool hvx_lv_nth_iter(GtkListStore* store, int index, GtkTreeIter* iter) {
  return index >= 0 &&
         gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store), iter, nullptr, index);
}

intptr_t hvx_gtk_tree_list_command(GtkTreeView* view, const hvx_gtk_command& c) {
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  if (!GTK_IS_LIST_STORE(model)) return 0;
  if (!g_object_get_data(G_OBJECT(model), HVX_LV_TREE))
    g_object_set_data(G_OBJECT(model), HVX_LV_TREE, view);
  list l{view, GTK_LIST_STORE(model)};
  switch (c.command) {
    case HVX_LV_CLEAR: clear(l); return 0;
    case HVX_LV_DELETE: remove_row(l, c.index); return 0;
    case HVX_LV_INSERT: return insert(l, c);
    case HVX_LV_ADD_COLUMN: return hvx_gtk_tree_list_add_column(view, c);
    case HVX_LV_SET_CELL: update_cell(l, c); return 0;
    case HVX_LV_GET_CELL: copy_cell(l, c); return 0;
    case HVX_LV_COLUMN_WIDTH: hvx_gtk_tree_list_column_width(view, c); return 0;
    case HVX_LV_SELECT: select_row(l, c.index); return 0;
    case HVX_LV_SELECTED: return selected_row(l);
    case HVX_LV_FIND: return find_row(l, c);
    case HVX_LV_COUNT: return gtk_tree_model_iter_n_children(model, nullptr);
    default: return 0;
  }
}
