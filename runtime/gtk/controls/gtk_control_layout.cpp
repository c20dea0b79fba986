#include "gtk/controls/gtk_control_layout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <halvex/controls.h>

#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_geometry_limits.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int HVX_EDIT_OFFSET = 12;
constexpr int HVX_VALUE_STATIC_OFFSET = 40;

struct stacked_child {
  GtkWidget* widget;
  int rank, x, y;
};

int stacking_rank(GtkWidget* widget) {
  if (GTK_IS_BUTTON(widget)) return 4;
  if (GTK_IS_SCROLLED_WINDOW(widget)) return 3;
  if (GTK_IS_LABEL(widget)) return hvx_gtk_data_int(widget, HVX_KEY_VALUE_STATIC) ? 2 : 1;
  return 0;
}

stacked_child describe(GtkFixed* fixed, GtkWidget* widget) {
  stacked_child child{widget, stacking_rank(widget), 0, 0};
  gtk_container_child_get(GTK_CONTAINER(fixed), widget, "x", &child.x, "y", &child.y, nullptr);
  return child;
}

std::vector<stacked_child> children_of(GtkFixed* fixed) {
  std::vector<stacked_child> children;
  GList* list = gtk_container_get_children(GTK_CONTAINER(fixed));
  for (GList* l = list; l; l = l->next) children.push_back(describe(fixed, GTK_WIDGET(l->data)));
  g_list_free(list);
  return children;
}

// Puts the children into the given order, moving as few as it can: the
// longest leading run of `order` that already stands in that order in the
// fixed stays, the rest is taken out and put back after it (the fixed draws
// later children above earlier ones).
void restack(GtkFixed* fixed, const std::vector<stacked_child>& current,
             const std::vector<stacked_child>& order) {
  size_t kept = 0;
  for (size_t i = 0; i < current.size() && kept < order.size(); ++i)
    if (current[i].widget == order[kept].widget) ++kept;
  for (size_t i = kept; i < order.size(); ++i) {
    g_object_ref(order[i].widget);
    gtk_container_remove(GTK_CONTAINER(fixed), order[i].widget);
  }
  for (size_t i = kept; i < order.size(); ++i) {
    gtk_fixed_put(fixed, order[i].widget, order[i].x, order[i].y);
    g_object_unref(order[i].widget);
  }
}

bool in_order(const std::vector<stacked_child>& a, const std::vector<stacked_child>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].widget != b[i].widget) return false;
  return true;
}

void raise_lists(GtkFixed* fixed) {
  std::vector<stacked_child> current = children_of(fixed);
  std::vector<stacked_child> order = current;
  std::stable_partition(order.begin(), order.end(), [](const stacked_child& c) {
    return !hvx_gtk_is_list_like(c.widget);
  });
  if (in_order(current, order)) return;
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(fixed));
  GtkWidget* focus = GTK_IS_WINDOW(toplevel) ? gtk_window_get_focus(GTK_WINDOW(toplevel)) : nullptr;
  if (focus) g_object_ref(focus);
  restack(fixed, current, order);
  for (const stacked_child& child : order)
    if (hvx_gtk_is_list_like(child.widget)) gtk_widget_show(child.widget);
  if (focus && gtk_widget_get_parent(focus)) {
    if (GTK_IS_ENTRY(focus)) gtk_entry_grab_focus_without_selecting(GTK_ENTRY(focus));
    else gtk_widget_grab_focus(focus);
  }
  if (focus) g_object_unref(focus);
}

constexpr char kRestackPending[] = "hvx-restack-pending";
constexpr char kRestackHooked[] = "hvx-restack-hooked";

void restack_now(GtkFixed* fixed) {
  hvx_gtk_set_data_int(fixed, kRestackPending, 0);
  hvx_gtk_fixed_stack_labels_below(fixed);
  raise_lists(fixed);
}

void restack_if_pending(GtkWidget* fixed, gpointer) {
  if (hvx_gtk_data_int(fixed, kRestackPending)) restack_now(GTK_FIXED(fixed));
}

gboolean restack_when_idle(gpointer fixed) {
  if (gtk_widget_get_realized(GTK_WIDGET(fixed))) restack_if_pending(GTK_WIDGET(fixed), nullptr);
  return G_SOURCE_REMOVE;
}

// Restacking after every control makes building a form quadratic: the
// fixed is restacked once per burst instead, before GTK lays out and draws
// again, or when it is realised if it was not yet (an unrealised fixed is
// never drawn).
void restack_soon(GtkFixed* fixed) {
  if (hvx_gtk_data_int(fixed, kRestackPending)) return;
  hvx_gtk_set_data_int(fixed, kRestackPending, 1);
  if (!hvx_gtk_data_int(fixed, kRestackHooked)) {
    g_signal_connect(fixed, "realize", G_CALLBACK(restack_if_pending), nullptr);
    hvx_gtk_set_data_int(fixed, kRestackHooked, 1);
  }
  if (!gtk_widget_get_realized(GTK_WIDGET(fixed))) return;
  g_idle_add_full(GTK_PRIORITY_RESIZE - 1, restack_when_idle, g_object_ref(fixed),
                  g_object_unref);
}

void pin_in_fixed(GtkWidget* widget, int width, int height) {
  if (GTK_IS_ENTRY(widget)) {
    hvx_gtk_entry_pin_template_size(widget, width >= 20 ? width - HVX_EDIT_OFFSET : width, height);
  } else if (GTK_IS_LABEL(widget)) {
    hvx_gtk_label_pin_template_size(widget, width, height);
  } else if (GTK_IS_SCROLLED_WINDOW(widget)) {
    hvx_gtk_scrolled_pin_template_size(widget, width, height);
  } else if (GTK_IS_BUTTON(widget)) {
    hvx_gtk_button_pin_template_size(widget, width, height);
  } else if (GTK_IS_COMBO_BOX(widget)) {
    if (height > 36) height = 30;
    gtk_widget_set_size_request(widget, width, height);
    gtk_widget_set_hexpand(widget, FALSE);
    gtk_widget_set_vexpand(widget, FALSE);
    hvx_gtk_set_data_int(widget, HVX_KEY_TEMPLATE_W, width);
    hvx_gtk_set_data_int(widget, HVX_KEY_TEMPLATE_H, height);
  } else {
    gtk_widget_set_size_request(widget, width, height);
  }
}

void place_in_fixed(GtkFixed* fixed, GtkWidget* widget, const hvx_gtk_placement& p) {
  int64_t x = std::max(p.x, 0);
  if (p.kind == HVX_CTL_EDIT) x += HVX_EDIT_OFFSET;
  if (p.value_static) {
    hvx_gtk_set_data_int(widget, HVX_KEY_VALUE_STATIC, 1);
    x += HVX_VALUE_STATIC_OFFSET;
  }
  gtk_fixed_put(fixed, widget, hvx_gtk_clamp_coord(x), hvx_gtk_clamp_coord(std::max(p.y, 0)));
  restack_soon(fixed);
  if (p.width > 0 && p.height > 0) pin_in_fixed(widget, p.width, p.height);
}

bool fills_box(int kind) {
  return kind == HVX_CTL_TAB || kind == HVX_CTL_VSPLIT || kind == HVX_CTL_HSPLIT;
}

void place_in_container(GtkWidget* area, GtkWidget* widget, const hvx_gtk_placement& p) {
  if (GTK_IS_BOX(area)) {
    gboolean fill = fills_box(p.kind);
    gtk_box_pack_start(GTK_BOX(area), widget, fill, fill, 0);
  } else {
    gtk_container_add(GTK_CONTAINER(area), widget);
  }
  if (p.width <= 0 || p.height <= 0) return;
  if (GTK_IS_ENTRY(widget)) hvx_gtk_entry_pin_template_size(widget, p.width, std::max(p.height, 26));
  if (GTK_IS_LABEL(widget)) hvx_gtk_label_pin_template_size(widget, p.width, std::max(p.height, 22));
}

void hide_draw_area(GtkWidget* toplevel) {
  auto* area = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_DRAW_AREA));
  if (!GTK_IS_WIDGET(area)) return;
  gtk_widget_set_no_show_all(area, TRUE);
  gtk_widget_hide(area);
}

GtkWidget* box_of(GtkWidget* toplevel) {
  auto* vbox = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_VBOX));
  if (GTK_IS_BOX(vbox)) return vbox;
  GtkWidget* child = GTK_IS_BIN(toplevel) ? gtk_bin_get_child(GTK_BIN(toplevel)) : nullptr;
  return GTK_IS_BOX(child) ? child : nullptr;
}

}  // namespace

void hvx_gtk_fixed_stack_labels_below(GtkFixed* fixed) {
  std::vector<stacked_child> current = children_of(fixed);
  if (current.size() < 2) return;
  std::vector<stacked_child> order = current;
  std::stable_sort(order.begin(), order.end(), [](const stacked_child& a, const stacked_child& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });
  if (!in_order(current, order)) restack(fixed, current, order);
}

GtkWidget* hvx_gtk_find_content_area(GtkWidget* toplevel) {
  auto* area = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_CONTENT_AREA));
  if (GTK_IS_WIDGET(area)) return area;
  GtkWidget* child = GTK_IS_BIN(toplevel) ? gtk_bin_get_child(GTK_BIN(toplevel)) : nullptr;
  if (!GTK_IS_BOX(child)) return nullptr;
  GList* list = gtk_container_get_children(GTK_CONTAINER(child));
  GList* first = list;
  if (first && GTK_IS_MENU_BAR(first->data)) first = first->next;
  area = first ? GTK_WIDGET(first->data) : nullptr;
  g_list_free(list);
  if (area) return area;
  area = gtk_fixed_new();
  gtk_box_pack_start(GTK_BOX(child), area, TRUE, TRUE, 0);
  gtk_widget_show(area);
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_CONTENT_AREA, area);
  return area;
}

bool hvx_gtk_pack_status_bar(GtkWidget* toplevel, GtkWidget* bar) {
  GtkWidget* box = box_of(toplevel);
  if (!box) return false;
  gtk_box_pack_end(GTK_BOX(box), bar, FALSE, FALSE, 0);
  return true;
}

void hvx_gtk_restack_pending(GtkWidget* toplevel) {
  GtkWidget* area = hvx_gtk_content_area(toplevel);
  if (area && GTK_IS_FIXED(area)) restack_if_pending(area, nullptr);
}

void hvx_gtk_place_control(GtkWidget* toplevel, GtkWidget* widget, const hvx_gtk_placement& p) {
  GtkWidget* area = hvx_gtk_find_content_area(toplevel);
  if (!area) {
    std::fprintf(stderr, "ERROR: hvx_control: window doesn't have proper structure\n");
    gtk_container_add(GTK_CONTAINER(toplevel), widget);
    return;
  }
  if (GTK_IS_FIXED(area)) place_in_fixed(GTK_FIXED(area), widget, p);
  else place_in_container(area, widget, p);
  if (fills_box(p.kind)) hide_draw_area(toplevel);
}
