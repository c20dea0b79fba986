// What notebooks of text pages keep in their GTK objects: the tab's label,
// the current page and the tab position. What both back ends do with
// pages is the contract suite's.
#include <gtest/gtest.h>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;

constexpr int32_t kNotebook = 200;

class Notebook : public ::testing::Test {
 protected:
  void SetUp() override {
    hvx_control(window_.handle, 90, "", 10, 10, 420, 260, 0, kNotebook);
    notebook_ = GetControlWidget(window_.handle, kNotebook);
    for (int i = 0; i < 2; ++i) {
      pages_[i] = CreateControl(10, "", 0, 0, 400, 200, 0, 0);
      hvx_gtk_set_pgident(pages_[i], 301 + i);
      hvx_gtk_notebook_set_page_tab(notebook_, pages_[i], i == 0 ? "&Ann" : "Bob", nullptr,
                                    &pages_[i]);
    }
    hvx_gtk_widget_show_all(notebook_);
  }
  GtkWidget* tab_child(int page, bool button) const {
    GtkWidget* tab = gtk_notebook_get_tab_label(GTK_NOTEBOOK(notebook_), GTK_WIDGET(pages_[page]));
    GList* children = gtk_container_get_children(GTK_CONTAINER(tab));
    GtkWidget* found = GTK_WIDGET(button ? g_list_last(children)->data : children->data);
    g_list_free(children);
    return found;
  }
  ControlWindow window_{460, 300};
  void* notebook_ = nullptr;
  void* pages_[2] = {};
};

TEST_F(Notebook, TabTitlesDropTheirMnemonic) {
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(tab_child(0, false))), "Ann");
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(tab_child(1, false))), "Bob");
}

TEST_F(Notebook, CurrentPageAndTabPositionAreTheGtkNotebooks) {
  hvx_notebook_focus_page(notebook_, 5);
  hvx_notebook_focus_page(nullptr, 0);
  EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(notebook_)), 0);
  hvx_notebook_focus_page(notebook_, 1);
  EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(notebook_)), 1);
  hvx_notebook_set_tab_pos(notebook_, 3);
  hvx_notebook_set_tab_pos(notebook_, 7);
  hvx_notebook_set_tab_pos(notebook_, -1);
  EXPECT_EQ(gtk_notebook_get_tab_pos(GTK_NOTEBOOK(notebook_)), GTK_POS_BOTTOM);
  hvx_notebook_set_show_tabs(window_.toplevel(), 0);  // not a notebook
  EXPECT_TRUE(gtk_notebook_get_show_tabs(GTK_NOTEBOOK(notebook_)));
}

}  // namespace
