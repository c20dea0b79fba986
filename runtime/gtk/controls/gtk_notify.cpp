// Control signals as the program's notifications: message 273 with
// CONTROLID and NOTIFYCODE, or 276 with QUAL for scroll bars.
#include <halvex/program.h>

#include "core/handlers.h"
#include "core/window/window_table.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"

int s_hvx_suppress_entry_changed = 0;

namespace {

constexpr int HVX_EN_CHANGE = 0x300;
constexpr int HVX_NM_CLICK = -101;
constexpr int HVX_NM_ACTIVATE = -3;

// fill sets the message's other variables once a window will hear it.
template <typename Fill>
void deliver(GtkWidget* widget, gpointer id, int32_t message, Fill fill) {
  hvx_window_record* record = hvx_gtk_resolve_handler_window(widget);
  if (!record || !record->handler || record->closed) return;
  CONTROLID = GPOINTER_TO_INT(id);
  fill();
  hvx_deliver_guarded(record->handler, message);
}

void deliver_command(GtkWidget* widget, gpointer id, int code) {
  deliver(widget, id, HVX_MSG_COMMAND, [code] { NOTIFYCODE = code; });
}

// For codes set before the window is known, even when nobody hears them.
void deliver_preset(GtkWidget* widget, gpointer id, int code) {
  NOTIFYCODE = code;
  deliver(widget, id, HVX_MSG_COMMAND, [] {});
}

GtkWidget* enclosing_scrolled(GtkWidget* view) {
  for (GtkWidget* w = view; w; w = gtk_widget_get_parent(w))
    if (GTK_IS_SCROLLED_WINDOW(w)) return w;
  return view;
}

void select_line_at(GtkTextView* view, const GdkEventButton* event) {
  GtkTextWindowType type = gtk_text_view_get_window_type(view, event->window);
  if (type == GTK_TEXT_WINDOW_PRIVATE) type = GTK_TEXT_WINDOW_WIDGET;
  int bx = 0, by = 0;
  gtk_text_view_window_to_buffer_coords(view, type, static_cast<int>(event->x),
                                        static_cast<int>(event->y), &bx, &by);
  GtkTextIter start;
  gtk_text_view_get_line_at_y(view, &start, by, nullptr);
  int line = gtk_text_iter_get_line(&start);
  hvx_gtk_lv_select_line(gtk_text_view_get_buffer(view), line);
}

}  // namespace

void hvx_gtk_button_clicked_cb(GtkButton* button, gpointer id) {
  deliver_command(GTK_WIDGET(button), id, 0);
}

void hvx_gtk_check_toggled_cb(GtkToggleButton* button, gpointer id) {
  deliver_command(GTK_WIDGET(button), id, 0);
}

void hvx_gtk_combo_changed_cb(GtkComboBox* combo, gpointer id) {
  deliver_preset(GTK_WIDGET(combo), id, 1);
}

void hvx_gtk_entry_changed_cb(GtkEditable* entry, gpointer id) {
  if (s_hvx_suppress_entry_changed) return;
  deliver_command(GTK_WIDGET(entry), id, HVX_EN_CHANGE);
}

void hvx_gtk_scroll_value_changed_cb(GtkRange* range, gpointer id) {
  deliver(GTK_WIDGET(range), id, HVX_MSG_HSCROLL,
          [range] { QUAL = static_cast<int32_t>(gtk_range_get_value(range)); });
}

void hvx_gtk_listview_sel_changed_cb(GtkTreeSelection* selection, gpointer id) {
  GtkWidget* view = GTK_WIDGET(gtk_tree_selection_get_tree_view(selection));
  deliver_preset(gtk_widget_get_parent(view), id, HVX_NM_CLICK);
}

void hvx_gtk_listview_row_activated_cb(GtkTreeView* tree_view, GtkTreePath*, GtkTreeViewColumn*,
                                       gpointer id) {
  deliver_preset(gtk_widget_get_parent(GTK_WIDGET(tree_view)), id, HVX_NM_ACTIVATE);
}

gboolean hvx_gtk_lv_text_button_press_cb(GtkWidget* text_view, GdkEventButton* event,
                                         gpointer id) {
  if (event->type != GDK_BUTTON_PRESS || event->button != 1) return FALSE;
  NOTIFYCODE = HVX_NM_CLICK;
  select_line_at(GTK_TEXT_VIEW(text_view), event);
  deliver_preset(enclosing_scrolled(text_view), id, HVX_NM_CLICK);
  return TRUE;
}
