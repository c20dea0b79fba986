// Accessors of combo boxes, buttons, scroll bars and list selection. A
// change the program makes blocks the control's own handler meanwhile, so
// that it raises no notification.
#include <halvex/controls.h>

#include <cstdlib>

#include "core/window/backend.h"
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
Type* control_as(const hvx_control_record* control, GType type) {
  return G_TYPE_CHECK_INSTANCE_TYPE(control->platform, type)
             ? reinterpret_cast<Type*>(control->platform)
             : nullptr;
}

GtkRange* range_of(const hvx_control_record* control) {
  return GTK_IS_RANGE(control->platform) ? GTK_RANGE(control->platform) : nullptr;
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

void hvx_backend_combo_add(const hvx_control_record* control, const char* text) {
  auto* combo = control_as<GtkComboBoxText>(control, GTK_TYPE_COMBO_BOX_TEXT);
  if (combo) gtk_combo_box_text_append_text(combo, hvx_gtk_text(text).c_str());
}

void hvx_backend_combo_select(const hvx_control_record* control, int32_t index) {
  auto* combo = control_as<GtkComboBox>(control, GTK_TYPE_COMBO_BOX);
  if (!combo) return;
  muted(combo, reinterpret_cast<gpointer>(hvx_gtk_combo_changed_cb), control->id,
        [&] { gtk_combo_box_set_active(combo, index); });
}

int32_t hvx_backend_combo_selected(const hvx_control_record* control) {
  auto* combo = control_as<GtkComboBox>(control, GTK_TYPE_COMBO_BOX);
  return combo ? gtk_combo_box_get_active(combo) : -1;
}

void hvx_backend_set_toggle(const hvx_control_record* control, bool on) {
  auto* button = control_as<GtkToggleButton>(control, GTK_TYPE_TOGGLE_BUTTON);
  if (!button) return;
  muted(button, reinterpret_cast<gpointer>(hvx_gtk_check_toggled_cb), control->id,
        [&] { gtk_toggle_button_set_active(button, on); });
}

bool hvx_backend_toggle(const hvx_control_record* control) {
  auto* button = control_as<GtkToggleButton>(control, GTK_TYPE_TOGGLE_BUTTON);
  return button && gtk_toggle_button_get_active(button);
}

extern "C" {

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

}  // extern "C"

int32_t hvx_backend_scroll_position(const hvx_control_record* control) {
  GtkRange* range = range_of(control);
  return range ? static_cast<int32_t>(gtk_range_get_value(range)) : 0;
}

void hvx_backend_set_scroll_position(const hvx_control_record* control, int32_t position) {
  if (GtkRange* range = range_of(control))
    muted(range, reinterpret_cast<gpointer>(hvx_gtk_scroll_value_changed_cb), control->id,
          [&] { gtk_range_set_value(range, position); });
}

void hvx_backend_scroll_range(const hvx_control_record* control, int32_t* minimum,
                              int32_t* maximum) {
  GtkRange* range = range_of(control);
  if (!range) return;
  GtkAdjustment* adjustment = gtk_range_get_adjustment(range);
  *minimum = static_cast<int32_t>(gtk_adjustment_get_lower(adjustment));
  *maximum = static_cast<int32_t>(gtk_adjustment_get_upper(adjustment));
}

void hvx_backend_set_scroll_range(const hvx_control_record* control, int32_t minimum,
                                  int32_t maximum) {
  if (GtkRange* range = range_of(control))
    muted(range, reinterpret_cast<gpointer>(hvx_gtk_scroll_value_changed_cb), control->id,
          [&] { gtk_range_set_range(range, minimum, maximum); });
}
