// The UTF-8 cut of copied text-view lines, and the accessors worked with
// real clicks on the X server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::count_heard;
using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;

constexpr int32_t kRich = 40;
constexpr int32_t kEdit = 41;

TEST(TextViewCommands, CopiesCutOnCharacterBoundaries) {
  ControlWindow window;
  hvx_control(window.handle, 10, "\xc3\xa9\xc3\xa9\xc3\xa9", 10, 10, 300, 120, 0, kRich);
  char buffer[6];
  CONTROLCMD(window.handle, kRich, 11, 0, 6, buffer);
  EXPECT_STREQ(buffer, "\xc3\xa9\xc3\xa9");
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

}  // namespace
