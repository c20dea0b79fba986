// CONTROLCMD on this back end: which kind of control a command reaches, and
// the list and single-line edit commands.
#include <algorithm>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_controlcmd.h"
#include "gtk/commands/gtk_listview.h"

namespace {

constexpr char kStatusBar[] = "hvx-statusbar";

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

}  // namespace

hvx_command_target hvx_backend_command_target(const hvx_control_record* control) {
  if (!GTK_IS_WIDGET(control->platform)) return {hvx_command_kind::other, nullptr};
  GtkWidget* widget = GTK_WIDGET(control->platform);
  if (hvx_gtk_data_int(widget, kStatusBar)) return {hvx_command_kind::status_bar, widget};
  if (hvx_gtk_find_line_list(widget) || hvx_gtk_find_tree_view(widget))
    return {hvx_command_kind::list_view, widget};
  if (GtkTextView* text = find_text_view(widget)) return {hvx_command_kind::text_view, text};
  if (GTK_IS_ENTRY(widget)) return {hvx_command_kind::single_line_edit, widget};
  return {hvx_command_kind::other, widget};
}

intptr_t hvx_backend_list_view_command(void* list, const hvx_control_command& c) {
  GtkWidget* widget = GTK_WIDGET(list);
  if (GtkTextView* lines = hvx_gtk_find_line_list(widget)) return hvx_gtk_text_list_command(lines, c);
  return hvx_gtk_tree_list_command(hvx_gtk_find_tree_view(widget), c);
}

void hvx_backend_limit_text(void* edit, int32_t limit) {
  gtk_entry_set_max_length(GTK_ENTRY(edit), limit);
}
