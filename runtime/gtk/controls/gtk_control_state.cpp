// Accessors of combo boxes, buttons, scroll bars and list selection. A
// change the program makes blocks the control's own handler meanwhile, so
// that it raises no notification.
#include <halvex/controls.h>

#include <algorithm>
#include <cstdlib>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"
#include "gtk/window/gtk_text.h"

namespace {

// Runs change with the handler connected for this control id blocked.
template <typename Change>
void muted(gpointer instance, gpointer handler, int32_t id, Change change) {
  auto mask = static_cast<GSignalMatchType>(G_SIGNAL_MATCH_FUNC | G_SIGNAL_MATCH_DATA);
  gpointer data = GINT_TO_POINTER(id);
  g_signal_handlers_block_matched(instance, mask, 0, 0, nullptr, handler, data);
  change();
  g_signal_handlers_unblock_matched(instance, mask, 0, 0, nullptr, handler, data);
}

template <typename Type>
Type* control_as(int32_t window, int32_t id, GType type) {
  GtkWidget* widget = hvx_gtk_control_widget(window, id);
  return widget && G_TYPE_CHECK_INSTANCE_TYPE(widget, type) ? reinterpret_cast<Type*>(widget)
                                                            : nullptr;
}

GtkRange* range_of(int32_t window, int32_t id) {
  return control_as<GtkRange>(window, id, GTK_TYPE_RANGE);
}

bool line_selected(GtkTextView* view, int32_t index) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  return index >= 0 && hvx_gtk_data_int(buffer, HVX_LV_SEL) == index;
}

bool row_selected(GtkTreeView* view, int32_t index) {
  if (index < 0) return false;
  GtkTreePath* path = gtk_tree_path_new_from_indices(index, -1);
  bool selected = gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(view), path);
  gtk_tree_path_free(path);
  return selected;
}

}  // namespace

extern "C" {

void AddString(int32_t window, int32_t id, const char* text) {
  auto* combo = control_as<GtkComboBoxText>(window, id, GTK_TYPE_COMBO_BOX_TEXT);
  if (combo) gtk_combo_box_text_append_text(combo, hvx_gtk_text(text).c_str());
}

void SetSelected(int32_t window, int32_t id, int32_t index) {
  auto* combo = control_as<GtkComboBox>(window, id, GTK_TYPE_COMBO_BOX);
  if (!combo) return;
  muted(combo, reinterpret_cast<gpointer>(hvx_gtk_combo_changed_cb), id,
        [&] { gtk_combo_box_set_active(combo, std::max(index, -1)); });
}

int32_t GetSelected(int32_t window, int32_t id) {
  auto* combo = control_as<GtkComboBox>(window, id, GTK_TYPE_COMBO_BOX);
  return combo ? gtk_combo_box_get_active(combo) : -1;
}

void SetState(int32_t window, int32_t id, int32_t state) {
  auto* button = control_as<GtkToggleButton>(window, id, GTK_TYPE_TOGGLE_BUTTON);
  if (!button) return;
  muted(button, reinterpret_cast<gpointer>(hvx_gtk_check_toggled_cb), id,
        [&] { gtk_toggle_button_set_active(button, state != 0); });
}

int32_t GetState(int32_t window, int32_t id) {
  auto* button = control_as<GtkToggleButton>(window, id, GTK_TYPE_TOGGLE_BUTTON);
  return button && gtk_toggle_button_get_active(button) ? 1 : 0;
}

int32_t ISSELECTED(int32_t window, int32_t id, int32_t index) {
  GtkWidget* widget = hvx_gtk_control_widget(window, id);
  if (!widget) return 0;
  if (GtkTextView* lines = hvx_gtk_find_line_list(widget)) return line_selected(lines, index);
  GtkTreeView* tree = hvx_gtk_find_tree_view(widget);
  return tree && row_selected(tree, index) ? 1 : 0;
}

char* SETFOCUS(int32_t window, int32_t id) {
  GtkWidget* widget = hvx_gtk_control_widget(window, id);
  GtkWidget* inner = widget ? hvx_gtk_edit_inner(widget) : nullptr;
  if (GTK_IS_ENTRY(inner))
    gtk_entry_grab_focus_without_selecting(GTK_ENTRY(inner));
  else if (inner || widget)
    gtk_widget_grab_focus(inner ? inner : widget);
  return static_cast<char*>(std::calloc(1, 1));
}

int32_t GETSCROLLPOS(int32_t window, int32_t id) {
  GtkRange* range = range_of(window, id);
  return range ? static_cast<int32_t>(gtk_range_get_value(range)) : 0;
}

int32_t GETTHUMBPOS(int32_t window, int32_t id) { return GETSCROLLPOS(window, id); }

void SETSCROLLPOS(int32_t window, int32_t id, int32_t position) {
  GtkRange* range = range_of(window, id);
  if (!range) return;
  muted(range, reinterpret_cast<gpointer>(hvx_gtk_scroll_value_changed_cb), id,
        [&] { gtk_range_set_value(range, position); });
}

void SETSCROLLRANGE(int32_t window, int32_t id, int32_t minimum, int32_t maximum) {
  GtkRange* range = range_of(window, id);
  if (!range) return;
  muted(range, reinterpret_cast<gpointer>(hvx_gtk_scroll_value_changed_cb), id,
        [&] { gtk_range_set_range(range, minimum, std::max(minimum, maximum)); });
}

void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum) {
  GtkRange* range = range_of(window, id);
  GtkAdjustment* adjustment = range ? gtk_range_get_adjustment(range) : nullptr;
  if (minimum) *minimum = adjustment ? static_cast<int32_t>(gtk_adjustment_get_lower(adjustment)) : 0;
  if (maximum) *maximum = adjustment ? static_cast<int32_t>(gtk_adjustment_get_upper(adjustment)) : 0;
}

}  // extern "C"
