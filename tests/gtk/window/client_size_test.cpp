// The client-size rule: a window's content area gets its template size,
// with a menu bar added above it, by the time the window is first seen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <halvex/window.h>

#include "gtk/window/gtk_client_size.h"
#include "support/child_process.h"
#include "support/gtk_session.h"

namespace {

using hvxtest::gtk::loop_until;
using hvxtest::gtk::loop_until_viewable;

GtkWidget* add_menu_bar(GtkWidget* toplevel) {
  GtkWidget* bar = gtk_menu_bar_new();
  gtk_widget_set_size_request(bar, -1, 30);
  GtkWidget* item = gtk_menu_item_new_with_label("File");
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), gtk_menu_new());
  gtk_menu_shell_append(GTK_MENU_SHELL(bar), item);
  GtkWidget* box = hvx_gtk_vbox(toplevel);
  gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(box), bar, 0);
  return bar;
}

struct Extent {
  int w = 0, h = 0;
};

Extent x_size(int32_t handle) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(hvxtest::x11::display(), hvxtest::gtk::x_window(handle), &attributes);
  return Extent{attributes.width, attributes.height};
}

Extent allocation(GtkWidget* widget) {
  return Extent{gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
}

TEST(ClientSize, MenuBarIsAddedAboveTheContentArea) {
  int32_t w = hvx_openwindow(20, 20, 300, 200, 0, 0, "menu", nullptr);
  GtkWidget* toplevel = hvx_gtk_toplevel(w);
  GtkWidget* bar = add_menu_bar(toplevel);
  ASSERT_TRUE(loop_until_viewable(w));
  ASSERT_TRUE(loop_until([w] { return x_size(w).h == 230; })) << x_size(w).h;
  EXPECT_EQ(x_size(w).w, 300);
  Extent content = allocation(hvx_gtk_content_area(toplevel));
  EXPECT_EQ(content.w, 300);
  EXPECT_EQ(content.h, 200);
  EXPECT_TRUE(gtk_widget_get_visible(bar));
  EXPECT_NE(g_object_get_data(G_OBJECT(toplevel), "hvx-grew-for-menubar"), nullptr);
}

TEST(ClientSize, MenuItemsShowButTheirSubmenusStayClosed) {
  int32_t w = hvx_openwindow(20, 20, 300, 200, 0, 0, "menu", nullptr);
  GtkWidget* bar = add_menu_bar(hvx_gtk_toplevel(w));
  ASSERT_TRUE(loop_until_viewable(w));
  GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
  ASSERT_NE(items, nullptr);
  GtkWidget* item = GTK_WIDGET(items->data);
  g_list_free(items);
  EXPECT_TRUE(gtk_widget_get_visible(item));
  EXPECT_FALSE(gtk_widget_get_visible(gtk_menu_item_get_submenu(GTK_MENU_ITEM(item))));
}

TEST(ClientSize, DialogTemplateSizesAnUnsizedWindow) {
  int32_t w = hvx_openwindow(20, 20, 0, 0, 0, 0, "template", nullptr);
  GtkWidget* toplevel = hvx_gtk_toplevel(w);
  g_object_set_data(G_OBJECT(toplevel), "hvx-dialog-template-w", GINT_TO_POINTER(520));
  g_object_set_data(G_OBJECT(toplevel), "hvx-dialog-template-h", GINT_TO_POINTER(480));
  ASSERT_TRUE(loop_until_viewable(w));
  ASSERT_TRUE(loop_until([w] { return x_size(w).w == 520 && x_size(w).h == 480; }))
      << x_size(w).w << "x" << x_size(w).h;
  int min_w = 0, min_h = 0;
  gtk_widget_get_size_request(hvx_gtk_vbox(toplevel), &min_w, &min_h);
  EXPECT_EQ(min_w, 520);
  EXPECT_EQ(min_h, 480);
}

TEST(ClientSize, NoTemplateLeavesTheWindowAlone) {
  int32_t w = hvx_openwindow(20, 20, 0, 0, 0, 0, "free", nullptr);
  GtkWidget* toplevel = hvx_gtk_toplevel(w);
  hvx_gtk_apply_client_size(toplevel);
  int req_w = 0, req_h = 0;
  gtk_widget_get_size_request(hvx_gtk_vbox(toplevel), &req_w, &req_h);
  EXPECT_EQ(req_w, -1);
  EXPECT_EQ(req_h, -1);
  hvx_gtk_apply_client_size(nullptr);
  hvx_gtk_apply_client_size(gtk_label_new("not a window"));
}

TEST(ClientSizeDiagnostics, WritesOneLinePerApplication) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_DIALOG_DIAG", "1", 1);
    int32_t w = hvx_openwindow(20, 20, 200, 100, 0, 0, "diag", nullptr);
    std::fflush(stderr);
    hvx_gtk_apply_client_size(hvx_gtk_toplevel(w));
    return 0;
  });
  const std::string& err = result.err;
  EXPECT_EQ(err.rfind("HVX_DIALOG_DIAG: template=200x100 menubar_h=0 need=200x100 win_cur=", 0), 0u)
      << err;
  EXPECT_NE(err.find(" fixed_alloc=1x1 realized=0 scale=1\n"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line";
}

}  // namespace
