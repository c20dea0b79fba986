// What the tree-form list keeps in its GTK objects: the believed row count
// of its store, the preparation after a fill and the hidden headers. What
// both back ends do with lists is the contract suite's.
#include <gtest/gtest.h>
#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::heard;
using hvxtest::gtk::loop_until;

constexpr int32_t kList = 50;

intptr_t text(const char* t) { return reinterpret_cast<intptr_t>(t); }

class TreeList : public ::testing::Test {
 protected:
  void SetUp() override {
    heard().clear();
    hvx_control(window_.handle, 11, "", 10, 10, 420, 220, 0, kList);
    for (int c = 0; c < 3; ++c)
      CONTROLCMD(window_.handle, kList, 4, c, text(c == 0 ? "Name" : c == 1 ? "Phone" : "Born"),
                 nullptr);
  }
  GtkTreeView* view() const {
    return GTK_TREE_VIEW(g_object_get_data(G_OBJECT(window_.widget(kList)), "hvx-tree-view"));
  }
  void add(int row, const char* a, const char* b, const char* c) {
    CONTROLCMD(window_.handle, kList, 3, row, text(a), nullptr);
    CONTROLCMD(window_.handle, kList, 5, row, 1, const_cast<char*>(b));
    CONTROLCMD(window_.handle, kList, 5, row, 2, const_cast<char*>(c));
  }
  ControlWindow window_{460, 280};
};

TEST_F(TreeList, TheStoreKeepsItsBelievedRowCount) {
  add(0, "Ann", "111", "1970-01-02");
  add(1, "Bob", "222", "1980-03-04");
  add(2, "Cy", "333", "1990-05-06");
  EXPECT_EQ(hvx_gtk_data_int(gtk_tree_view_get_model(view()), "hvx-lv-rows"), 3);
  CONTROLCMD(window_.handle, kList, 2, 1, 0, nullptr);
  EXPECT_EQ(hvx_gtk_data_int(gtk_tree_view_get_model(view()), "hvx-lv-rows"), 2);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 3, 2000000000, text("far"), nullptr), -1);
  EXPECT_EQ(hvx_gtk_data_int(gtk_tree_view_get_model(view()), "hvx-lv-rows"), 2);
}

TEST_F(TreeList, ClearingPreparesAgainOnTheNextInsert) {
  add(0, "Ann", "111", "1970-01-02");
  ASSERT_TRUE(loop_until([&] { return hvx_gtk_data_int(view(), "hvx-lv-prepared") == 1; }));
  CONTROLCMD(window_.handle, kList, 0, 0, 0, nullptr);
  EXPECT_EQ(hvx_gtk_data_int(view(), "hvx-lv-prepared"), 0);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 0);
  EXPECT_EQ(hvx_gtk_data_int(gtk_tree_view_get_model(view()), "hvx-lv-rows"), 0);
  // Headers hidden through the option set on the registered scrolled window.
  hvx_g_object_set_data_ptr(GetControlWidget(window_.handle, kList), "hvx-lv-no-hdr",
                            GINT_TO_POINTER(1));
  add(0, "Bob", "222", "1980-03-04");
  ASSERT_TRUE(loop_until([&] { return hvx_gtk_data_int(view(), "hvx-lv-prepared") == 1; }));
  EXPECT_FALSE(gtk_tree_view_get_headers_visible(view()));
}

}  // namespace
