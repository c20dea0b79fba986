// CONTROLCMD: finds the control, decides its kind and runs the command.
#include <halvex/controls.h>

#include <algorithm>

#include "core/operand_rules.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_controlcmd.h"
#include "gtk/commands/gtk_listview.h"

namespace {

constexpr char kStatusBar[] = "hvx-statusbar";
constexpr int32_t kLimitText = 9;

GtkTextView* text_view_or_null(gpointer widget) {
  return GTK_IS_TEXT_VIEW(widget) ? GTK_TEXT_VIEW(widget) : nullptr;
}

GtkTextView* find_text_view(GtkWidget* widget) {
  if (GtkTextView* view = text_view_or_null(g_object_get_data(G_OBJECT(widget), HVX_KEY_TEXT_VIEW)))
    return view;
  if (GtkTextView* view = text_view_or_null(widget)) return view;
  return GTK_IS_SCROLLED_WINDOW(widget)
             ? text_view_or_null(gtk_bin_get_child(GTK_BIN(widget)))
             : nullptr;
}

intptr_t run(GtkWidget* widget, const hvx_gtk_command& c) {
  if (hvx_gtk_data_int(widget, kStatusBar)) return hvx_gtk_status_bar_command(widget, c);
  if (GtkTextView* lines = hvx_gtk_find_line_list(widget)) return hvx_gtk_text_list_command(lines, c);
  if (GtkTreeView* tree = hvx_gtk_find_tree_view(widget)) return hvx_gtk_tree_list_command(tree, c);
  if (GtkTextView* text = find_text_view(widget)) return hvx_gtk_text_view_command(text, c);
  if (c.command == kLimitText && GTK_IS_ENTRY(widget))
    gtk_entry_set_max_length(GTK_ENTRY(widget), std::max(c.index, 0));
  return 0;
}

}  // namespace

extern "C" {

intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data) {
  GtkWidget* widget = hvx_gtk_control_widget(window, hvx_operand_id(id));
  return widget ? run(widget, hvx_gtk_command{command, index, value, data}) : 0;
}

void hvx_controlcmd(void) {}

}  // extern "C"
