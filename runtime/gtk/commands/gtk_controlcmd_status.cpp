// Status bar commands: panes of right edges, pane texts, resizing.
#include <algorithm>

#include "core/operand_rules.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_controlcmd.h"

namespace {

constexpr char kPaneCount[] = "hvx-status-pane-count";
constexpr int kMaxPanes = 32;
constexpr int kNarrowestPane = 40;

enum : int32_t { kSetPanes = 0, kSetPaneText = 1, kResize = 2 };

void remove_panes(GtkWidget* bar) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  for (GList* l = children; l; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
  g_list_free(children);
}

void add_pane(GtkWidget* bar, int32_t edge, int32_t previous) {
  GtkWidget* label = gtk_label_new(" ");
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_widget_set_margin_start(label, 4);
  gtk_widget_set_margin_end(label, 4);
  bool rest = edge < 0;
  if (!rest) gtk_widget_set_size_request(label, std::max(edge - previous, kNarrowestPane), -1);
  gtk_box_pack_start(GTK_BOX(bar), label, rest, rest, 0);
}

void set_panes(GtkWidget* bar, int32_t count, intptr_t edges_operand) {
  if (count <= 0) return;
  count = std::min(count, kMaxPanes);
  int32_t edges[kMaxPanes];
  if (!hvx_operand_int32s(edges_operand, edges, static_cast<std::size_t>(count))) return;
  remove_panes(bar);
  int32_t previous = 0;
  for (int i = 0; i < count; ++i) {
    add_pane(bar, edges[i], previous);
    previous = edges[i];
  }
  hvx_gtk_set_data_int(bar, kPaneCount, count);
  gtk_widget_show_all(bar);
}

void set_pane_text(GtkWidget* bar, const hvx_gtk_command& c) {
  if (c.index < 0 || c.index >= hvx_gtk_data_int(bar, kPaneCount)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  gpointer pane = g_list_nth_data(children, static_cast<guint>(c.index));
  g_list_free(children);
  if (GTK_IS_LABEL(pane)) gtk_label_set_text(GTK_LABEL(pane), hvx_gtk_cmd_text(c).c_str());
}

}  // namespace

intptr_t hvx_backend_status_bar_command(void* object, const hvx_control_command& c) {
  if (!GTK_IS_BOX(object)) return 0;
  GtkWidget* bar = GTK_WIDGET(object);
  switch (c.command) {
    case kSetPanes: set_panes(bar, c.index, c.value); break;
    case kSetPaneText: set_pane_text(bar, c); break;
    case kResize: gtk_widget_queue_resize(bar); break;
    default: break;
  }
  return 0;
}
