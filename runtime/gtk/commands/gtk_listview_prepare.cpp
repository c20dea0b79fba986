// The deferred work after a tree-form list is filled: preparing headers and
// columns once, sizing in document-scroll mode, one diagnostic line.
#include <cstdio>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"

namespace {

constexpr int kFallbackRowHeight = 21;
constexpr GdkRGBA kTodayBackground{0.06, 0.46, 0.43, 1.0};
constexpr GdkRGBA kTodayForeground{1.0, 1.0, 1.0, 1.0};

GtkWidget* enclosing_scrolled(GtkWidget* widget) {
  for (GtkWidget* w = widget; w; w = gtk_widget_get_parent(w))
    if (GTK_IS_SCROLLED_WINDOW(w)) return w;
  return nullptr;
}

GtkWidget* holder_of(GtkTreeView* view) {
  gpointer holder = hvx_lv_option(view, HVX_LV_HOLDER);
  return GTK_IS_WIDGET(holder) ? GTK_WIDGET(holder) : nullptr;
}

bool first_row_area(GtkTreeView* view, GdkRectangle* area) {
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  GtkTreeIter iter;
  if (!model || !gtk_tree_model_get_iter_first(model, &iter)) return false;
  GtkTreePath* path = gtk_tree_path_new_first();
  gtk_tree_view_get_background_area(view, path, nullptr, area);
  gtk_tree_path_free(path);
  return true;
}

void prepare_columns(GtkTreeView* view, bool hide_headers) {
  GList* columns = gtk_tree_view_get_columns(view);
  for (GList* l = columns; l; l = l->next) {
    auto* column = GTK_TREE_VIEW_COLUMN(l->data);
    if (hide_headers) {
      if (GtkWidget* button = gtk_tree_view_column_get_button(column)) gtk_widget_hide(button);
    }
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_GROW_ONLY);
    gtk_tree_view_column_set_expand(column, TRUE);
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
    if (cells) g_object_set(cells->data, "ypad", 0, "xpad", 2, nullptr);
    g_list_free(cells);
    hvx_lv_install_cell_data(column);
  }
  g_list_free(columns);
}

void prepare(GtkTreeView* view, bool document) {
  bool hide_headers = hvx_lv_option(view, HVX_LV_NO_HDR) != nullptr;
  if (hide_headers) gtk_tree_view_set_headers_visible(view, FALSE);
  gtk_tree_view_set_fixed_height_mode(view, FALSE);
  gtk_tree_view_set_enable_search(view, FALSE);
  gtk_tree_view_set_hover_selection(view, FALSE);
  if (document) {
    gtk_scrollable_set_vscroll_policy(GTK_SCROLLABLE(view), GTK_SCROLL_NATURAL);
    gtk_scrollable_set_hscroll_policy(GTK_SCROLLABLE(view), GTK_SCROLL_NATURAL);
  }
  prepare_columns(view, hide_headers);
  hvx_gtk_set_data_int(view, HVX_LV_PREPARED, 1);
}

void size_document(GtkTreeView* view) {
  GtkWidget* widget = GTK_WIDGET(view);
  GtkWidget* holder = holder_of(view);
  gtk_scrollable_set_vscroll_policy(GTK_SCROLLABLE(view), GTK_SCROLL_NATURAL);
  int rows = gtk_tree_model_iter_n_children(gtk_tree_view_get_model(view), nullptr);
  if (rows == 0) {
    if (holder) gtk_widget_set_size_request(holder, -1, -1);
    gtk_widget_set_size_request(widget, -1, -1);
    return;
  }
  GdkRectangle area{0, 0, 0, 0};
  first_row_area(view, &area);
  int height = rows * (area.height < 1 ? kFallbackRowHeight : area.height) + 2;
  if (holder) gtk_widget_set_size_request(holder, -1, height);
  gtk_widget_set_size_request(widget, -1, height);
  gtk_widget_queue_resize(widget);
  if (holder) {
    gtk_widget_queue_resize(holder);
    if (GtkWidget* parent = gtk_widget_get_parent(holder)) gtk_widget_queue_resize(parent);
  }
}

int path_row(GtkTreePath* path) { return path ? gtk_tree_path_get_indices(path)[0] : -1; }

void report(GtkTreeView* view, GtkAdjustment* adjustment) {
  GtkWidget* widget = GTK_WIDGET(view);
  GtkWidget* holder = holder_of(view);
  GtkWidget* scrolled = enclosing_scrolled(widget);
  GdkRectangle area{0, -1, 0, -1};
  if (!first_row_area(view, &area)) area = {0, -1, 0, -1};
  GtkTreePath* first = nullptr;
  GtkTreePath* last = nullptr;
  gtk_tree_view_get_visible_range(view, &first, &last);
  int hold_request = 0;
  if (holder) gtk_widget_get_size_request(holder, nullptr, &hold_request);
  bool headers = gtk_tree_view_get_headers_visible(view);
  std::fprintf(stderr,
               "%s pop rows=%d tree=%dx%d hold=%d/%d sw=%dx%d adj=%.1f..%.1f page=%.1f val=%.1f "
               "bg0=%d,%d vis=%d..%d hdr=%d\n",
               headers ? "VX_LV" : "HVX_LV",
               gtk_tree_model_iter_n_children(gtk_tree_view_get_model(view), nullptr),
               gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget),
               holder ? gtk_widget_get_allocated_height(holder) : 0, holder ? hold_request : 0,
               scrolled ? gtk_widget_get_allocated_width(scrolled) : 0,
               scrolled ? gtk_widget_get_allocated_height(scrolled) : 0,
               gtk_adjustment_get_lower(adjustment), gtk_adjustment_get_upper(adjustment),
               gtk_adjustment_get_page_size(adjustment), gtk_adjustment_get_value(adjustment),
               area.y, area.height, path_row(first), path_row(last), headers ? 1 : 0);
  if (first) gtk_tree_path_free(first);
  if (last) gtk_tree_path_free(last);
}

gboolean after_populate(gpointer data) {
  auto* view = GTK_TREE_VIEW(data);
  hvx_gtk_set_data_int(view, HVX_LV_POP_IDLE, 0);
  if (!gtk_tree_view_get_model(view)) return G_SOURCE_REMOVE;  // destroyed meanwhile
  bool document = hvx_lv_option(view, HVX_LV_DOC_SCROLL) != nullptr;
  if (!hvx_gtk_data_int(view, HVX_LV_PREPARED)) prepare(view, document);
  if (document) size_document(view);
  if (GtkAdjustment* adjustment = hvx_lv_vadjustment(view)) report(view, adjustment);
  gtk_widget_queue_draw(GTK_WIDGET(view));
  return G_SOURCE_REMOVE;
}

}  // namespace

gpointer hvx_lv_option(GtkTreeView* view, const char* key) {
  if (gpointer value = g_object_get_data(G_OBJECT(view), key)) return value;
  GtkWidget* scrolled = enclosing_scrolled(GTK_WIDGET(view));
  return scrolled ? g_object_get_data(G_OBJECT(scrolled), key) : nullptr;
}

GtkAdjustment* hvx_lv_vadjustment(GtkTreeView* view) {
  GtkWidget* scrolled = enclosing_scrolled(GTK_WIDGET(view));
  GtkAdjustment* own = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
  if (!hvx_lv_option(view, HVX_LV_DOC_SCROLL) && own) return own;
  return scrolled ? gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled)) : nullptr;
}

void hvx_lv_cell_data_cb(GtkTreeViewColumn*, GtkCellRenderer* renderer, GtkTreeModel* model,
                         GtkTreeIter* iter, gpointer) {
  char* first = nullptr;
  gtk_tree_model_get(model, iter, 0, &first, -1);
  if (hvx_lv_is_today(first))
    g_object_set(renderer, "cell-background-rgba", &kTodayBackground, "foreground-rgba",
                 &kTodayForeground, "weight", PANGO_WEIGHT_BOLD, nullptr);
  else
    g_object_set(renderer, "cell-background-set", FALSE, "foreground-set", FALSE, "weight",
                 PANGO_WEIGHT_NORMAL, nullptr);
  g_free(first);
}

void hvx_lv_install_cell_data(GtkTreeViewColumn* column) {
  if (hvx_gtk_data_int(column, HVX_LV_CELLDATA)) return;
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
  if (cells)
    gtk_tree_view_column_set_cell_data_func(column, GTK_CELL_RENDERER(cells->data),
                                            hvx_lv_cell_data_cb, nullptr, nullptr);
  g_list_free(cells);
  hvx_gtk_set_data_int(column, HVX_LV_CELLDATA, 1);
}

void hvx_lv_schedule_after_populate(GtkTreeView* view) {
  // A pending run is kept: it cannot start before the burst yields to the
  // loop, so it still runs once, after the last insert.
  if (hvx_gtk_data_int(view, HVX_LV_POP_IDLE)) return;
  guint source = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, after_populate, g_object_ref(view),
                                 g_object_unref);
  hvx_gtk_set_data_int(view, HVX_LV_POP_IDLE, static_cast<int>(source));
}

void hvx_gtk_configure_tree_list(GtkTreeView* view) {
  gtk_tree_view_set_headers_visible(view, TRUE);
  gtk_tree_view_set_grid_lines(view, GTK_TREE_VIEW_GRID_LINES_NONE);
  gtk_tree_view_set_fixed_height_mode(view, FALSE);
  gtk_tree_view_set_show_expanders(view, FALSE);
  gtk_widget_set_can_focus(GTK_WIDGET(view), TRUE);
  gtk_tree_selection_set_mode(gtk_tree_view_get_selection(view), GTK_SELECTION_SINGLE);
}
