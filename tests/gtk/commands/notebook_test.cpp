// Notebooks of text pages made with CreateControl: tabs with a close
// button, typing into the chosen page, loading, modification and reading.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>

#include "core/temp_folder.h"
#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

constexpr int32_t kNotebook = 200;

int g_closed = 0;
void* g_closed_data = nullptr;
void on_close(void*, void* data) {
  ++g_closed;
  g_closed_data = data;
}

class Notebook : public ::testing::Test {
 protected:
  void SetUp() override {
    hvx_control(window_.handle, 90, "", 10, 10, 420, 260, 0, kNotebook);
    notebook_ = GetControlWidget(window_.handle, kNotebook);
    for (int i = 0; i < 2; ++i) {
      pages_[i] = CreateControl(10, "", 0, 0, 400, 200, 0, 0);
      hvx_gtk_set_pgident(pages_[i], 301 + i);
      hvx_gtk_notebook_set_page_tab(notebook_, pages_[i], i == 0 ? "&Ann" : "Bob", on_close,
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
  void click_widget(GtkWidget* widget) const {
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, window_.toplevel(), gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &x, &y);
    x11::click(window_.x_window(), x, y);
  }
  GtkWidget* page_view(int page) const { return hvx_gtk_edit_inner(GTK_WIDGET(pages_[page])); }
  ControlWindow window_{460, 300};
  void* notebook_ = nullptr;
  void* pages_[2] = {};
};

TEST_F(Notebook, TabsCloseButtonCallsTheProgram) {
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(tab_child(0, false))), "Ann");
  ASSERT_TRUE(window_.show());
  ASSERT_TRUE(loop_until([&] { return gtk_widget_get_mapped(tab_child(1, true)); }));
  g_closed = 0;
  click_widget(tab_child(1, true));
  ASSERT_TRUE(loop_until([] { return g_closed == 1; }));
  EXPECT_EQ(g_closed_data, &pages_[1]);
}

TEST_F(Notebook, ClickingATabAndTypingFillsThatPage) {
  ASSERT_TRUE(window_.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window_.handle));
  ASSERT_TRUE(loop_until([&] { return gtk_widget_get_mapped(tab_child(1, false)); }));
  click_widget(tab_child(1, false));
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(page_view(1)); }));
  x11::key_tap(XK_q);
  ASSERT_TRUE(loop_until([&] { return std::string(GetTextFromNotebookPage(pages_[1])) == "q"; }));
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
  // The page answers to its identifier as a control id.
  char* text = GetControlText(window_.handle, 302);
  EXPECT_STREQ(text, "q");
  free(text);
}

TEST_F(Notebook, LoadedFileStaysCleanUntilAKeyAndWritesBackWithIt) {
  hvxtest::TempFolder folder;
  std::string path = folder.file("ann.txt");
  hvxtest::write_bytes(path, "Ann likes tea");
  std::string content = hvxtest::read_bytes(path);
  ConnectBufferModified(pages_[0], pages_[0]);
  LoadTextIntoPageWidget(pages_[0], content.c_str(), static_cast<int32_t>(content.size()));
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
  ASSERT_TRUE(window_.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window_.handle));
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(page_view(0)); }));
  x11::key_tap(XK_End);
  x11::key_tap(XK_s);
  ASSERT_TRUE(loop_until([&] { return IsPageDirty(pages_[0]) == 1; }));
  hvxtest::write_bytes(path, GetTextFromNotebookPage(pages_[0]));
  EXPECT_EQ(hvxtest::read_bytes(path), content + "s");
  SetPageDirty(pages_[0], 0);
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
  DisconnectBufferModified(pages_[0]);
  LoadTextIntoPageWidget(pages_[0], "later", 0);
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
}

TEST_F(Notebook, LongPageTextIsCutAndBadInputIgnored) {
  std::string big(70000, 'a');
  LoadTextIntoPageWidget(pages_[1], big.c_str(), 70000);
  EXPECT_EQ(std::string(GetTextFromNotebookPage(pages_[1])).size(), 63999u);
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
  EXPECT_STREQ(GetTextFromNotebookPage(nullptr), "");
  EXPECT_EQ(IsPageDirty(nullptr), 0);
  EXPECT_EQ(LoadTextIntoPageWidget(notebook_, "x", 1), 0);
  ConnectBufferModified(nullptr, pages_[0]);
  DisconnectBufferModified(nullptr);
  SetPageDirty(nullptr, 1);
}

}  // namespace
