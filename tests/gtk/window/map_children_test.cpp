// The first show brings up a window's controls, except those the program hid.
#include <gtest/gtest.h>

#include <halvex/controls.h>
#include <halvex/window.h>

#include "gtk/window/gtk_map_children.h"
#include "support/gtk_session.h"

namespace {

using hvxtest::gtk::loop_until_viewable;

TEST(MapChildren, ControlsShowAndProgramHiddenOnesStayHidden) {
  int32_t w = hvx_openwindow(20, 20, 300, 200, 0, 0, "controls", nullptr);
  ASSERT_EQ(hvx_control(w, 80, "Shown", 10, 10, 80, 24, 0, 1), 1);
  ASSERT_EQ(hvx_control(w, 80, "Hidden", 10, 50, 80, 24, 0, 2), 2);
  hvx_showwindow(w, 0, 2);
  ASSERT_TRUE(loop_until_viewable(w));
  GtkWidget* shown = GTK_WIDGET(hvx_lookup_control_widget(w, 1));
  GtkWidget* hidden = GTK_WIDGET(hvx_lookup_control_widget(w, 2));
  EXPECT_TRUE(gtk_widget_get_mapped(shown));
  EXPECT_TRUE(gtk_widget_get_visible(gtk_bin_get_child(GTK_BIN(shown)))) << "with its label";
  EXPECT_FALSE(gtk_widget_get_visible(hidden));
}

TEST(MapChildren, AWindowWithoutTheBoxStructureIsStillShown) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  GtkWidget* bare = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  hvx_gtk_map_with_children(bare);
  EXPECT_TRUE(gtk_widget_get_visible(bare));
  gtk_widget_destroy(bare);
}

}  // namespace
