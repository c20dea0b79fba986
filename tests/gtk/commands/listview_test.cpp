// List views filled through CONTROLCMD and worked with real clicks and
// keys: rows, selection, activation, today highlighting on screen.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <cstring>
#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::count_heard;
using hvxtest::heard;
using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

constexpr int32_t kList = 50;
constexpr uint32_t kToday = 0x0F756E;  // 0.06, 0.46, 0.43

intptr_t text(const char* t) { return reinterpret_cast<intptr_t>(t); }

std::string cell(int32_t window, int row, int column) {
  char buffer[255];
  std::memset(buffer, 'x', sizeof buffer);
  CONTROLCMD(window, kList, 6, row, column, buffer);
  return buffer;
}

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
  // Centre of a cell in window coordinates, once laid out.
  bool cell_point(int row, int column, int* x, int* y) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    GdkRectangle area{};
    bool ok = loop_until([&] {
      gtk_tree_view_get_cell_area(view(), path, gtk_tree_view_get_column(view(), column), &area);
      return area.height > 0 && area.width > 0;
    });
    gtk_tree_path_free(path);
    int bx = 0, by = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(view(), area.x + area.width / 2,
                                                      area.y + area.height / 2, &bx, &by);
    gtk_widget_translate_coordinates(GTK_WIDGET(view()), window_.toplevel(), bx, by, x, y);
    return ok;
  }
  ControlWindow window_{460, 280};
};

TEST_F(TreeList, ClickSelectsDoubleClickActivatesEndGoesLast) {
  add(0, "Ann", "111", "1970-01-02");
  add(1, "Bob", "222", "1980-03-04");
  add(2, "Cy", "333", "1990-05-06");
  ASSERT_TRUE(window_.show());
  int x = 0, y = 0;
  ASSERT_TRUE(cell_point(1, 1, &x, &y));
  x11::click(window_.x_window(), x, y);
  ASSERT_TRUE(loop_until([&] { return CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr) == 1; }));
  EXPECT_EQ(ISSELECTED(window_.handle, kList, 1), 1);
  EXPECT_EQ(ISSELECTED(window_.handle, kList, 0), 0);
  heard().clear();
  x11::click(window_.x_window(), x, y);
  x11::click(window_.x_window(), x, y);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, kList, -3) == 1; }));
  x11::key_tap(XK_End);
  ASSERT_TRUE(loop_until([&] { return CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr) == 2; }));
  EXPECT_EQ(heard().back().code, -101);
}

TEST_F(TreeList, TodayRowIsPaintedInEveryColumnUntilPlain) {
  add(0, "Ann", "111", "1970-01-02");
  add(1, ">> Bob", "222", "1980-03-04");
  ASSERT_TRUE(window_.show());
  for (int column = 0; column < 3; ++column) {
    int x = 0, y = 0;
    ASSERT_TRUE(cell_point(1, column, &x, &y));
    // Left of the centre text, on the cell's background.
    ASSERT_TRUE(loop_until([&] { return window_.screen_pixel(x - 30 + column, y - 8) == kToday; }))
        << column << " " << std::hex << window_.screen_pixel(x - 30, y - 8);
    ASSERT_TRUE(cell_point(0, column, &x, &y));
    EXPECT_NE(window_.screen_pixel(x - 30, y - 8), kToday);
  }
  CONTROLCMD(window_.handle, kList, 5, 1, 0, const_cast<char*>("Bob"));
  int x = 0, y = 0;
  ASSERT_TRUE(cell_point(1, 2, &x, &y));
  EXPECT_TRUE(loop_until([&] { return window_.screen_pixel(x - 30, y - 8) != kToday; }));
}

TEST_F(TreeList, RowsGrowToTheIndexAndCommandsAnswer) {
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 3, 5, text("sixth"), nullptr), 5);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 6);
  EXPECT_EQ(cell(window_.handle, 5, 0), "sixth");
  EXPECT_EQ(cell(window_.handle, 2, 0), "");
  EXPECT_EQ(cell(window_.handle, 5, 9), "");
  EXPECT_EQ(cell(window_.handle, 9, 0), "");
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 14, 0, text("sixth"), nullptr), 5);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 14, 0, 0, const_cast<char*>("none")), -1);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr), -1);
  CONTROLCMD(window_.handle, kList, 2, 1, 0, nullptr);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 5);
  EXPECT_EQ(hvx_gtk_data_int(gtk_tree_view_get_model(view()), "hvx-lv-rows"), 5);
  // A jump far past the end would only exhaust memory.
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 3, 2000000000, text("far"), nullptr), -1);
  CONTROLCMD(window_.handle, kList, 5, 2000000000, 1, const_cast<char*>("far"));
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 5);
  CONTROLCMD(window_.handle, kList, 2, -1, 0, nullptr);
  CONTROLCMD(window_.handle, kList, 6, 0, 0, nullptr);  // no buffer, nothing received
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 5);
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

class LineList : public ::testing::Test {
 protected:
  void SetUp() override {
    heard().clear();
    hvx_control(window_.handle, 11, "", 10, 10, 300, 200, 0x4000, kList);
  }
  ControlWindow window_{400, 260};
};

TEST_F(LineList, InsertsSetsAndSelects) {
  CONTROLCMD(window_.handle, kList, 3, 0, text("one"), nullptr);
  CONTROLCMD(window_.handle, kList, 3, 1, text("two"), nullptr);
  CONTROLCMD(window_.handle, kList, 3, 7, text(">>> TODAY three"), nullptr);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 3);
  CONTROLCMD(window_.handle, kList, 5, 1, 0, const_cast<char*>("TWO"));
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 3);
  EXPECT_EQ(cell(window_.handle, 1, 0), "TWO");
  EXPECT_EQ(cell(window_.handle, 1, 3), "");
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 14, 0, text(">>> TODAY three"), nullptr), 2);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr), -1);
  CONTROLCMD(window_.handle, kList, 12, 2, 0, nullptr);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr), 2);
  EXPECT_EQ(ISSELECTED(window_.handle, kList, 2), 1);
  CONTROLCMD(window_.handle, kList, 2, 0, 0, nullptr);
  EXPECT_EQ(cell(window_.handle, 0, 0), "TWO");
  CONTROLCMD(window_.handle, kList, 0, 0, 0, nullptr);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 16, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr), -1);
}

TEST_F(LineList, ClickSelectsItsLine) {
  for (int i = 0; i < 3; ++i)
    CONTROLCMD(window_.handle, kList, 3, i, text(i == 0 ? "alpha" : i == 1 ? "beta" : "gamma"),
               nullptr);
  ASSERT_TRUE(window_.show());
  ASSERT_TRUE(window_.laid_out(kList));
  auto* view = GTK_TEXT_VIEW(g_object_get_data(G_OBJECT(window_.widget(kList)), "hvx-lv-textview"));
  GtkTextIter line;
  gtk_text_buffer_get_iter_at_line(gtk_text_view_get_buffer(view), &line, 2);
  GdkRectangle where{};
  gtk_text_view_get_iter_location(view, &line, &where);
  int wx = 0, wy = 0, tx = 0, ty = 0;
  gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, where.x + 4,
                                        where.y + where.height / 2, &wx, &wy);
  gtk_widget_translate_coordinates(GTK_WIDGET(view), window_.toplevel(), wx, wy, &tx, &ty);
  x11::click(window_.x_window(), tx, ty);
  ASSERT_TRUE(loop_until([&] { return CONTROLCMD(window_.handle, kList, 13, 0, 0, nullptr) == 2; }));
  EXPECT_EQ(count_heard(HVX_MSG_COMMAND, kList, -101), 1);
}

}  // namespace
