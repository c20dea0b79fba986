// Text-view and edit commands and the accessors, worked with real keys and
// clicks on the X server.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <cstring>
#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::count_heard;
using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

constexpr int32_t kRich = 40;
constexpr int32_t kEdit = 41;

std::string text_of(int32_t window, int32_t id) {
  char* text = GetControlText(window, id);
  std::string copy = text;
  free(text);
  return copy;
}

TEST(TextViewCommands, SelectionIsReplacedByTypedKeys) {
  ControlWindow window;
  hvx_control(window.handle, 10, "abcdefgh", 10, 10, 300, 120, 0, kRich);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  window.click(kRich);
  GtkWidget* view = hvx_gtk_edit_inner(window.widget(kRich));
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(view); }));
  hvxtest::gtk::loop_for(50);  // the click's release places the cursor too
  CONTROLCMD(window.handle, kRich, 15, 5, 2, nullptr);
  x11::key_tap(XK_z);
  ASSERT_TRUE(loop_until([&] { return text_of(window.handle, kRich) == "abzfgh"; }))
      << text_of(window.handle, kRich);
}

TEST(TextViewCommands, LinesOffsetsAndCopies) {
  ControlWindow window;
  const char* text = "first line\n0123456789012345678901234567890\nlast";
  hvx_control(window.handle, 10, text, 10, 10, 300, 120, 0, kRich);
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 12, 0, 0, nullptr), 3);
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  CONTROLCMD(window.handle, kRich, 11, 1, 10, buffer);
  EXPECT_STREQ(buffer, "012345678");
  EXPECT_EQ(buffer[10], '#') << "nothing past the stated size";
  CONTROLCMD(window.handle, kRich, 11, 7, 10, buffer);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 187, 1, 0, nullptr), 11);
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 187, -4, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 20, 12, 0, nullptr), 1);
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 20, -1, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window.handle, kRich, 9, 3, 0, nullptr), 0);  // not an edit
}

TEST(TextViewCommands, CopiesCutOnCharacterBoundaries) {
  ControlWindow window;
  hvx_control(window.handle, 10, "\xc3\xa9\xc3\xa9\xc3\xa9", 10, 10, 300, 120, 0, kRich);
  char buffer[6];
  CONTROLCMD(window.handle, kRich, 11, 0, 6, buffer);
  EXPECT_STREQ(buffer, "\xc3\xa9\xc3\xa9");
}

TEST(EditCommands, LengthLimitStopsTypedKeysUntilLifted) {
  hvxtest::heard().clear();
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 200, 36, 0, kEdit);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  window.click(kEdit);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(window.widget(kEdit)); }));
  CONTROLCMD(window.handle, kEdit, 9, 2, 0, nullptr);
  for (KeySym key : {XK_a, XK_b, XK_c}) x11::key_tap(key);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, kEdit, 0x300) >= 2; }));
  loop_for(100);
  EXPECT_EQ(text_of(window.handle, kEdit), "ab");
  CONTROLCMD(window.handle, kEdit, 9, -3, 0, nullptr);
  x11::key_tap(XK_d);
  ASSERT_TRUE(loop_until([&] { return text_of(window.handle, kEdit) == "abd"; }));
}

TEST(Accessors, ProgramChangesStaySilentWhereClicksNotify) {
  hvxtest::heard().clear();
  ControlWindow window;
  hvx_control(window.handle, 133, "Check", 10, 10, 140, 30, 0, 8);
  hvx_control(window.handle, 84, "", 10, 60, 160, 30, 0, 4);
  hvx_control(window.handle, 87, "", 10, 110, 300, 40, 0, 9);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(8));
  AddString(window.handle, 4, "one");
  AddString(window.handle, 4, "two");
  SetSelected(window.handle, 4, 1);
  SetState(window.handle, 8, 1);
  SETSCROLLRANGE(window.handle, 9, 10, 5);
  SETSCROLLPOS(window.handle, 9, 10);
  loop_for(50);
  EXPECT_TRUE(hvxtest::heard().empty());
  EXPECT_EQ(GetSelected(window.handle, 4), 1);
  EXPECT_EQ(GetState(window.handle, 8), 1);
  int32_t low = -1, high = -1;
  GETSCROLLRANGE(window.handle, 9, &low, &high);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 10);
  EXPECT_EQ(GETSCROLLPOS(window.handle, 9), 10);
  window.click(8);
  ASSERT_TRUE(loop_until([&] { return count_heard(HVX_MSG_COMMAND, 8, 0) == 1; }));
  EXPECT_EQ(GetState(window.handle, 8), 0);
}

TEST(Accessors, MissingAndOtherKindsAnswerNeutrally) {
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 200, 36, 0, kEdit);
  int32_t low = 7, high = 7;
  GETSCROLLRANGE(window.handle, 99, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  GETSCROLLRANGE(window.handle, 99, nullptr, nullptr);
  EXPECT_EQ(GetSelected(window.handle, kEdit), -1);
  EXPECT_EQ(GetState(window.handle, kEdit), 0);
  EXPECT_EQ(GETSCROLLPOS(window.handle, kEdit), 0);
  EXPECT_EQ(ISSELECTED(window.handle, kEdit, 0), 0);
  SetState(window.handle, kEdit, 1);
  AddString(window.handle, kEdit, nullptr);
  char* empty = SETFOCUS(window.handle, 99);
  EXPECT_STREQ(empty, "");
  free(empty);
  EXPECT_EQ(CONTROLCMD(window.handle + 50, kEdit, 9, 1, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window.handle, kEdit, 12345, 1, 0, nullptr), 0);
}

TEST(SendMessage, TextViewMessagesByWindowAndByHandle) {
  ControlWindow window;
  hvx_control(window.handle, 10, "one\ntwo\nthree", 10, 10, 300, 120, 0, kRich);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(kRich));
  EXPECT_EQ(hvx_gtk_sendmessage(window.handle, 1211, 2, 0, kRich), 8);
  EXPECT_EQ(hvx_gtk_sendmessage(window.handle, 1093, 1, 0x41, kRich), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window.handle, 1093, 0, 0x99, kRich), 0x41);
  EXPECT_EQ(hvx_gtk_sendmessage(window.handle, 1093, 0, 0, kRich), 0);
  hvx_gtk_sendmessage(window.handle, 1025, 6, 4, kRich);
  GtkTextView* view = GTK_TEXT_VIEW(hvx_gtk_edit_inner(window.widget(kRich)));
  GtkTextIter start, end;
  ASSERT_TRUE(gtk_text_buffer_get_selection_bounds(gtk_text_view_get_buffer(view), &start, &end));
  EXPECT_EQ(gtk_text_iter_get_offset(&start), 4);
  EXPECT_EQ(gtk_text_iter_get_offset(&end), 6);
  int32_t handle = hvx_hwnd_register(view);
  EXPECT_EQ(hvx_gtk_sendmessage(handle, 1211, 1, 0, 0), 4);
  EXPECT_EQ(hvx_gtk_sendmessage(handle, 1230, 0, 0, 0), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(handle, 4242, 1, 0, 0), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(4095, 1211, 1, 0, 0), 0);
}

}  // namespace
