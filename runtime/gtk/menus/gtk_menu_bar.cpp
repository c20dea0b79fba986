// The menu bar: first in the window's vertical box, above the content area.
#include <cstdio>

#include "core/window/backend.h"
#include "gtk/window/gtk_client_size.h"
#include "gtk/controls/gtk_control.h"  // label size
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int kBarHeight = 30;

GtkWidget* first_child(GtkWidget* box) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  GtkWidget* first = children ? GTK_WIDGET(children->data) : nullptr;
  g_list_free(children);
  return first;
}

GtkWidget* first_non_bar_child(GtkWidget* box) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  GtkWidget* found = nullptr;
  for (GList* at = children; at && !found; at = at->next)
    if (!GTK_IS_MENU_BAR(at->data)) found = GTK_WIDGET(at->data);
  g_list_free(children);
  return found;
}

GtkWidget* window_box(GtkWidget* toplevel) {
  GtkWidget* box = hvx_gtk_vbox(toplevel);
  if (!box) box = gtk_bin_get_child(GTK_BIN(toplevel));
  return box && GTK_IS_BOX(box) ? box : nullptr;
}

GtkWidget* content_area_of(GtkWidget* toplevel, GtkWidget* box) {
  auto* stored = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(toplevel), HVX_KEY_CONTENT_AREA));
  if (stored && GTK_IS_WIDGET(stored)) return stored;
  GtkWidget* area = first_non_bar_child(box);
  if (!area) {
    area = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_widget_show(area);
  }
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_CONTENT_AREA, area);
  return area;
}

void warn_if_foreign_child(GtkWidget* toplevel, GtkWidget* box) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  for (GList* at = children; at; at = at->next)
    if (gtk_widget_get_toplevel(GTK_WIDGET(at->data)) != toplevel) {
      std::fputs("ERROR: Menu bar is a separate window! This is wrong!\n", stderr);
      break;
    }
  g_list_free(children);
}

// Puts a new bar first in the box, the content area after it.
void install_bar(GtkWidget* toplevel, GtkWidget* box, GtkWidget* bar) {
  GtkWidget* area = content_area_of(toplevel, box);
  g_object_ref(area);
  if (gtk_widget_get_parent(area) == box) gtk_container_remove(GTK_CONTAINER(box), area);
  gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), area, TRUE, TRUE, 0);
  g_object_unref(area);
  gtk_widget_set_visible(bar, TRUE);
  gtk_widget_set_no_show_all(bar, FALSE);
  gtk_widget_set_size_request(bar, -1, kBarHeight);
  gtk_widget_show(bar);
  hvx_gtk_apply_client_size(toplevel);
  warn_if_foreign_child(toplevel, box);
  gtk_widget_queue_resize(box);
  gtk_widget_queue_resize(toplevel);
  gtk_widget_show(box);
  gtk_widget_show(area);
}

// An existing bar in the box is kept, so a second block appends to it.
bool reuse_bar(GtkWidget* toplevel, GtkWidget* box, hvx_menu_state& state) {
  auto* bar = static_cast<GtkWidget*>(state.bar);
  GtkWidget* first = first_child(box);
  if (first && GTK_IS_MENU_BAR(first)) {
    if (bar && bar != first && GTK_IS_WIDGET(bar) && !gtk_widget_get_parent(bar)) {
      gtk_widget_destroy(bar);
      hvx_menu_forget_items(state);
    }
    state.bar = first;
    hvx_gtk_apply_client_size(toplevel);
    return true;
  }
  if (!bar) return false;
  GtkWidget* parent = GTK_IS_WIDGET(bar) ? gtk_widget_get_parent(bar) : box;
  if (parent == box) {
    hvx_gtk_apply_client_size(toplevel);
    return true;
  }
  if (parent) {
    std::fputs("ERROR: hvx_beginmenu: menu_state has menu bar with unexpected parent\n", stderr);
    return true;
  }
  gtk_widget_destroy(bar);
  hvx_menu_forget_items(state);
  state.bar = nullptr;
  return false;
}

}  // namespace

bool hvx_backend_menu_begin(hvx_window_record* record, hvx_menu_state& state) {
  GtkWidget* toplevel = static_cast<GtkWidget*>(record->platform);
  GtkWidget* box = window_box(toplevel);
  if (!box) {
    std::fputs("ERROR: hvx_beginmenu: window doesn't have vbox structure\n", stderr);
    return false;
  }
  if (reuse_bar(toplevel, box, state)) return true;
  GtkWidget* bar = gtk_menu_bar_new();
  if (!bar) {
    std::fputs("ERROR: hvx_beginmenu: failed to create menu bar\n", stderr);
    return false;
  }
  state.bar = bar;
  install_bar(toplevel, box, bar);
  return true;
}

void* hvx_backend_menu_title(hvx_menu_state& state, const char* title) {
  char label[HVX_LABEL_TEXT_SIZE];
  hvx_gtk_menu_label(title, label);
  GtkWidget* item = gtk_menu_item_new_with_mnemonic(label);
  if (!item) {
    std::fputs("ERROR: hvx_menutitle: failed to create menu item\n", stderr);
    return nullptr;
  }
  GtkWidget* menu = gtk_menu_new();
  if (!menu) {
    std::fputs("ERROR: hvx_menutitle: failed to create menu\n", stderr);
    g_object_ref_sink(item);
    g_object_unref(item);
    return nullptr;
  }
  auto* bar = static_cast<GtkWidget*>(state.bar);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
  gtk_widget_hide(menu);
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  gtk_widget_show(item);
  if (gtk_widget_get_visible(menu)) {
    std::fprintf(stderr, "WARNING: Menu for '%s' is visible when it shouldn't be!\n", title);
    gtk_widget_hide(menu);
  }
  gtk_widget_queue_resize(bar);
  gtk_widget_show(bar);
  return menu;
}

void hvx_backend_menu_end(hvx_window_record* record, hvx_menu_state* state) {
  GtkWidget* toplevel = static_cast<GtkWidget*>(record->platform);
  gtk_widget_realize(toplevel);
  if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(toplevel))) gtk_widget_realize(child);
  auto* bar = state ? static_cast<GtkWidget*>(state->bar) : nullptr;
  if (bar && gtk_widget_get_parent(bar)) gtk_widget_realize(bar);
  hvx_gtk_apply_client_size(toplevel);
}
