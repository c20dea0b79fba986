// List views: the tree form (a tree view over a list store of eight text
// columns) and the text form (a read-only text view whose lines are items).
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include "core/window/commands/list_rules.h"
#include "gtk/commands/gtk_controlcmd.h"

inline constexpr char HVX_LV_ROWS[] = "hvx-lv-rows";
inline constexpr char HVX_LV_TREE[] = "hvx-lv-tree";
inline constexpr char HVX_LV_PREPARED[] = "hvx-lv-prepared";
inline constexpr char HVX_LV_POP_IDLE[] = "hvx-lv-pop-idle";
inline constexpr char HVX_LV_DOC_SCROLL[] = "hvx-lv-doc-scroll";
inline constexpr char HVX_LV_HOLDER[] = "hvx-lv-holder";
inline constexpr char HVX_LV_NO_HDR[] = "hvx-lv-no-hdr";
inline constexpr char HVX_LV_CELLDATA[] = "hvx-lv-celldata";
inline constexpr char HVX_LV_SEL[] = "hvx-lv-sel";

// The tree view a control stands for, or null.
GtkTreeView* hvx_gtk_find_tree_view(GtkWidget* widget);
// The text view of a text-form list, or null.
GtkTextView* hvx_gtk_find_line_list(GtkWidget* widget);

intptr_t hvx_gtk_tree_list_command(GtkTreeView* view, const hvx_gtk_command& c);
intptr_t hvx_gtk_text_list_command(GtkTextView* view, const hvx_gtk_command& c);
// Commands 4 and 10 of the tree form: a column added, a column's width.
intptr_t hvx_gtk_tree_list_add_column(GtkTreeView* view, const hvx_gtk_command& c);
void hvx_gtk_tree_list_column_width(GtkTreeView* view, const hvx_gtk_command& c);

// Store helpers: appends empty rows until row index exists; row index.
void hvx_lv_ensure_rows(GtkListStore* store, int index);
bool hvx_lv_nth_iter(GtkListStore* store, int index, GtkTreeIter* iter);

// An option of the list: set on the tree view or on its scrolled window.
gpointer hvx_lv_option(GtkTreeView* view, const char* key);
GtkAdjustment* hvx_lv_vadjustment(GtkTreeView* view);
void hvx_lv_cell_data_cb(GtkTreeViewColumn* column, GtkCellRenderer* renderer,
                         GtkTreeModel* model, GtkTreeIter* iter, gpointer data);
void hvx_lv_install_cell_data(GtkTreeViewColumn* column);
// Runs the after-populate work once the current burst of inserts is over.
void hvx_lv_schedule_after_populate(GtkTreeView* view);

// Settings of the two forms when they are made.
void hvx_gtk_configure_tree_list(GtkTreeView* view);
void hvx_gtk_configure_line_list(GtkWidget* scrolled, GtkTextView* view);

// Marks line as the selected line of a text-form list.
void hvx_gtk_lv_select_line(GtkTextBuffer* buffer, int line);
