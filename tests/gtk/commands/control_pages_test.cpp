// Text pages of the text page notebook (control 200) addressed as
// controls, and the focus following a page switch.
#include <gtest/gtest.h>

#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

// A page holding a text view in a scrolled window, with its identifier.
GtkWidget* add_page(GtkNotebook* notebook, int ident, const char* title) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(scrolled), gtk_text_view_new());
  g_object_set_data(G_OBJECT(scrolled), "PGIDENT", GINT_TO_POINTER(ident));
  gtk_notebook_append_page(notebook, scrolled, gtk_label_new(title));
  gtk_widget_show_all(scrolled);
  return scrolled;
}

GtkWidget* view_of(GtkWidget* page) { return gtk_bin_get_child(GTK_BIN(page)); }

class Pages : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(hvx_control(window.handle, 90, "", 0, 0, 400, 300, 0, 200), 200);
    notebook = GTK_NOTEBOOK(window.widget(200));
    first = add_page(notebook, 31, "One");
    second = add_page(notebook, 32, "Two");
  }

  ControlWindow window;
  GtkNotebook* notebook = nullptr;
  GtkWidget* first = nullptr;
  GtkWidget* second = nullptr;
};

TEST_F(Pages, TextAndFontReachThePageByItsIdentifier) {
  hvx_setcontroltext(window.handle, 32, "second page");
  char* text = GetControlText(window.handle, 32);
  EXPECT_STREQ(text, "second page");
  free(text);
  SETFONT(window.handle, "Serif", 15, 400, 0, 32);
  EXPECT_EQ(hvx_gtk_data_int(view_of(second), HVX_KEY_FONT_PT), 15) << "the page's text view";
  EXPECT_EQ(hvx_gtk_data_int(second, HVX_KEY_FONT_PT), 0);
}

TEST_F(Pages, SwitchingByTheTabFocusesThePagesText) {
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  GtkWidget* tab = gtk_notebook_get_tab_label(notebook, second);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_get_mapped(tab); }));
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(tab, window.toplevel(), 4, 4, &x, &y);
  x11::click(window.x_window(), x, y);
  EXPECT_TRUE(loop_until([&] { return gtk_widget_has_focus(view_of(second)); }));
  EXPECT_EQ(gtk_notebook_get_current_page(notebook), 1);
}

}  // namespace
