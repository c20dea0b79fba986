// Notifications as a user raises them with real pointer and key input on
// the X server, and silence for the changes the program makes itself.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::count_heard;
using hvxtest::heard;
using hvxtest::Rect;
using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

constexpr int32_t kEditChange = 768;

TEST(Typing, EachCharacterNotifiesOnceAndProgramTextNever) {
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 200, 36, 0, 5);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  window.click(5);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(window.widget(5)); }));
  for (KeySym key : {XK_a, XK_b, XK_c}) x11::key_tap(key);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 5, kEditChange) == 3; }));
  loop_for(100);
  EXPECT_EQ(count_heard(HVX_MSG_COMMAND, 5, kEditChange), 3);
  char* text = GetControlText(window.handle, 5);
  EXPECT_STREQ(text, "abc");
  free(text);
  hvx_setcontroltext(window.handle, 5, "set by the program");
  hvx_setcontroltext(window.handle, 5, "");
  loop_for(100);
  EXPECT_EQ(count_heard(HVX_MSG_COMMAND, 5, kEditChange), 3);
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST(Clicking, ButtonAfterTypingGivesCodeZero) {
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 200, 36, 0, 5);
  hvx_control(window.handle, 128, "Go", 10, 60, 100, 40, 0, 6);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  window.click(5);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(window.widget(5)); }));
  x11::key_tap(XK_x);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 5, kEditChange) == 1; }));
  window.click(6);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 6, 0) == 1; }));
  EXPECT_EQ(heard().back().control, 6);
  EXPECT_EQ(NOTIFYCODE, 0);
}

TEST(Clicking, CheckBoxNotifiesOnAndOff) {
  ControlWindow window;
  hvx_control(window.handle, 133, "Check", 10, 10, 140, 30, 0, 8);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(8));
  GtkToggleButton* check = GTK_TOGGLE_BUTTON(window.widget(8));
  window.click(8);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 8, 0) == 1; }));
  EXPECT_TRUE(gtk_toggle_button_get_active(check));
  window.click(8);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 8, 0) == 2; }));
  EXPECT_FALSE(gtk_toggle_button_get_active(check));
}

TEST(Dragging, ScrollBarReportsItsPositionInQual) {
  ControlWindow window;
  hvx_control(window.handle, 87, "", 20, 20, 300, 40, 0, 9);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(9));
  Rect r = window.rect(9);
  int y = r.y + r.height / 2;
  x11::move_pointer(window.x_window(), r.x + 8, y);
  x11::button_down();
  for (int x = r.x + 8; x <= r.x + r.width / 2; x += 10) {
    x11::move_pointer(window.x_window(), x, y);
    loop_for(10);
  }
  x11::button_up();
  GtkRange* range = GTK_RANGE(window.widget(9));
  ASSERT_TRUE(loop_until([&] { return gtk_range_get_value(range) > 20; }));
  loop_for(50);
  ASSERT_FALSE(heard().empty());
  const hvxtest::Notification& last = heard().back();
  EXPECT_EQ(last.message, HVX_MSG_HSCROLL);
  EXPECT_EQ(last.control, 9);
  EXPECT_EQ(last.qual, static_cast<int32_t>(gtk_range_get_value(range)));
  int scrolls = 0;
  for (const auto& e : heard()) scrolls += e.message == HVX_MSG_HSCROLL;
  EXPECT_GT(scrolls, 1) << "the position follows the drag";
}

TEST(Choosing, ComboSelectionGivesCodeOne) {
  ControlWindow window;
  hvx_control(window.handle, 84, "", 10, 10, 160, 30, 0, 4);
  GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(window.widget(4));
  gtk_combo_box_text_append_text(combo, "one");
  gtk_combo_box_text_append_text(combo, "two");
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 1);
  EXPECT_EQ(count_heard(HVX_MSG_COMMAND, 4, 1), 1);
}

TEST(Clicking, LineListSelectsTheClickedLine) {
  ControlWindow window;
  hvx_control(window.handle, 11, "", 10, 10, 240, 120, 0x4000, 3);
  hvx_setcontroltext(window.handle, 3, "alpha\nbeta\ngamma");
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(3));
  auto* view = GTK_TEXT_VIEW(hvx_gtk_edit_inner(window.widget(3)));
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  GtkTextIter line;
  gtk_text_buffer_get_iter_at_line(buffer, &line, 1);
  GdkRectangle where{};
  gtk_text_view_get_iter_location(view, &line, &where);
  int wx = 0, wy = 0;
  gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, where.x + 4,
                                        where.y + where.height / 2, &wx, &wy);
  int tx = 0, ty = 0;
  gtk_widget_translate_coordinates(GTK_WIDGET(view), window.toplevel(), wx, wy, &tx, &ty);
  x11::click(window.x_window(), tx, ty);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 3, -101) == 1; }));
  EXPECT_EQ(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(buffer), "hvx-lv-sel")), 1);
  GtkTextTag* tag = gtk_text_tag_table_lookup(gtk_text_buffer_get_tag_table(buffer), "hvx-lv-sel");
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(gtk_text_iter_has_tag(&line, tag));
}

// A handler that, on its first call, clicks the button again and waits for
// GTK to see that click while it is still running.
int g_nested_clicks_seen = 0;
Window g_nested_window = 0;
Rect g_nested_button;

void count_click(GtkButton*, gpointer) { ++g_nested_clicks_seen; }

int clicking_handler() {
  hvxtest::record_notifications();
  if (hvx_get_message() != HVX_MSG_COMMAND || heard().size() != 1) return 0;
  x11::click(g_nested_window, g_nested_button.x + 10, g_nested_button.y + 10);
  hvxtest::wait_until([] { return g_nested_clicks_seen == 2; }, 5000, hvxtest::gtk::pump);
  return 0;
}

TEST(Clicking, ClickWhileTheHandlerRunsIsDropped) {
  ControlWindow window(480, 360, clicking_handler);
  hvx_control(window.handle, 128, "Busy", 10, 10, 120, 40, 0, 2);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(2));
  g_signal_connect(window.widget(2), "clicked", G_CALLBACK(count_click), nullptr);
  g_nested_window = window.x_window();
  g_nested_button = window.rect(2);
  window.click(2);
  ASSERT_TRUE(loop_until([] { return g_nested_clicks_seen == 2; }));
  loop_for(100);
  EXPECT_EQ(count_heard(HVX_MSG_COMMAND, 2, 0), 1);
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST(Delivery, ControlsOfAWindowWithoutHandlerStaySilent) {
  ControlWindow window(300, 200, nullptr);
  hvx_control(window.handle, 128, "Nobody", 10, 10, 120, 40, 0, 2);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(2));
  window.click(2);
  loop_for(150);
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(hvx_get_message(), 0);
}

}  // namespace

namespace {

// Rows put straight into the tree form's store, shown in one column.
GtkTreeView* tree_with_rows(const ControlWindow& window, int32_t id) {
  auto* scrolled = window.widget(id);
  auto* view = GTK_TREE_VIEW(g_object_get_data(G_OBJECT(scrolled), "hvx-tree-view"));
  GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(view));
  for (const char* row : {"first", "second", "third"})
    gtk_list_store_insert_with_values(store, nullptr, -1, 0, row, -1);
  gtk_tree_view_insert_column_with_attributes(view, -1, "Name", gtk_cell_renderer_text_new(),
                                              "text", 0, nullptr);
  return view;
}

TEST(Clicking, TreeRowSelectsThenActivatesOnDoubleClick) {
  ControlWindow window;
  hvx_control(window.handle, 11, "", 10, 10, 240, 150, 0, 6);
  GtkTreeView* view = tree_with_rows(window, 6);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(loop_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(view)); }));
  GtkTreePath* path = gtk_tree_path_new_from_indices(1, -1);
  GdkRectangle cell{};
  ASSERT_TRUE(loop_until([&] {
    gtk_tree_view_get_cell_area(view, path, nullptr, &cell);
    return cell.height > 0;
  }));
  gtk_tree_path_free(path);
  int bx = 0, by = 0, tx = 0, ty = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x + 10, cell.y + cell.height / 2,
                                                    &bx, &by);
  gtk_widget_translate_coordinates(GTK_WIDGET(view), window.toplevel(), bx, by, &tx, &ty);
  x11::click(window.x_window(), tx, ty);
  x11::click(window.x_window(), tx, ty);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 6, -3) == 1; }));
  ASSERT_GE(count_heard(HVX_MSG_COMMAND, 6, -101), 1);
  EXPECT_EQ(heard().front().code, -101) << "selection is heard before activation";
  EXPECT_EQ(heard().back().code, -3);
}

}  // namespace
