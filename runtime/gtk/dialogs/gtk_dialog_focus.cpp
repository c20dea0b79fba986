#include "gtk/dialogs/gtk_dialog_focus.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kTabHandler[] = "hvx-tab-handler";

template <typename Visit>
void for_each_child(GtkWidget* widget, Visit visit) {
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* at = children; at; at = at->next) visit(GTK_WIDGET(at->data));
  g_list_free(children);
}

bool is_text_field(GtkWidget* widget) { return GTK_IS_ENTRY(widget) || GTK_IS_TEXT_VIEW(widget); }

// Invisible widgets are passed over with their children; insensitive
// containers are still searched.
GtkWidget* first_field(GtkWidget* widget) {
  if (!gtk_widget_get_visible(widget)) return nullptr;
  if (is_text_field(widget) && gtk_widget_get_can_focus(widget) && gtk_widget_get_sensitive(widget))
    return widget;
  GtkWidget* found = nullptr;
  for_each_child(widget, [&](GtkWidget* child) {
    if (!found) found = first_field(child);
  });
  return found;
}

bool is_tab_target(GtkWidget* widget) {
  return gtk_widget_get_visible(widget) && gtk_widget_get_sensitive(widget) &&
         gtk_widget_get_can_focus(widget) &&
         (is_text_field(widget) || GTK_IS_BUTTON(widget) || GTK_IS_COMBO_BOX(widget));
}

// Every container is walked, targets included, whatever its flags.
void collect_targets(GtkWidget* widget, std::vector<GtkWidget*>* targets) {
  if (is_tab_target(widget)) targets->push_back(widget);
  for_each_child(widget, [&](GtkWidget* child) { collect_targets(child, targets); });
}

// Position in reading order: of the nearest ancestor placed in a GtkFixed,
// y above x; 0 outside any fixed.
int64_t reading_key(GtkWidget* widget) {
  for (GtkWidget* at = widget; at; at = gtk_widget_get_parent(at)) {
    GtkWidget* parent = gtk_widget_get_parent(at);
    if (parent && GTK_IS_FIXED(parent)) {
      int x = 0, y = 0;
      gtk_container_child_get(GTK_CONTAINER(parent), at, "x", &x, "y", &y, nullptr);
      return static_cast<int64_t>(y) * 65536 + (x & 0xFFFF);
    }
  }
  return 0;
}

int focused_target(GtkWidget* dialog, const std::vector<GtkWidget*>& targets) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
  if (!focus) return -1;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i] == focus || gtk_widget_is_ancestor(focus, targets[i])) return static_cast<int>(i);
  return -1;
}

gboolean on_key_press(GtkWidget* dialog, GdkEventKey* event, gpointer) {
  const bool left_tab = event->keyval == GDK_KEY_ISO_Left_Tab;
  if (event->keyval != GDK_KEY_Tab && !left_tab) return FALSE;
  std::vector<GtkWidget*> targets;
  collect_targets(dialog, &targets);
  if (targets.size() < 2) return FALSE;
  std::stable_sort(targets.begin(), targets.end(), [](GtkWidget* a, GtkWidget* b) {
    return reading_key(a) < reading_key(b);
  });
  const int count = static_cast<int>(targets.size());
  int at = focused_target(dialog, targets);
  const bool backwards = left_tab || (event->state & GDK_SHIFT_MASK);
  int next = at < 0 ? 0 : (at + (backwards ? count - 1 : 1)) % count;
  gtk_widget_grab_focus(targets[static_cast<std::size_t>(next)]);
  return TRUE;
}

}  // namespace

bool hvx_gtk_focus_first_field(GtkWidget* root) {
  GtkWidget* field = root ? first_field(root) : nullptr;
  if (field) gtk_widget_grab_focus(field);
  return field != nullptr;
}

void hvx_gtk_connect_dialog_tab(GtkWidget* dialog) {
  if (g_object_get_data(G_OBJECT(dialog), kTabHandler)) return;
  g_signal_connect(dialog, "key-press-event", G_CALLBACK(on_key_press), nullptr);
  g_object_set_data(G_OBJECT(dialog), kTabHandler, GINT_TO_POINTER(1));
}
