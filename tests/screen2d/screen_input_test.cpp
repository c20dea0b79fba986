// The screen's keys and clicks as a user makes them, through XTest.
#include <X11/keysym.h>

#include <cstdlib>
#include <string>

#include "gtk/input/gtk_key_map.h"
#include "screen_session.h"

namespace {

using namespace hvxtest::screen2d;
namespace x11 = hvxtest::x11;

// Sends real key and button events to a focused screen and checks what GETKEY, GETKEYSTATE,
// WAITKEY and the mouse position report. Focus has to be complete before a key is sent, so the
// helper waits for both the drawing area and its toplevel window. Events arrive asynchronously,
// which is why the key tests poll with a deadline. Reading a key or a click uses it up, so the
// order of the reads is part of each test.
bool open_focused_screen() {
  if (!open_screen()) return false;
  x11::focus(x11::window_of(hvx_2d_screen().window));
  return hvxtest::wait_until([] { return gtk_widget_has_focus(hvx_2d_screen().area) &&
                                         gtk_window_has_toplevel_focus(GTK_WINDOW(hvx_2d_screen().window)); },
                             3000, pump);
}

// GETKEY until it gives something, or "" after the deadline.
std::string next_key() {
  // Kept outside the condition because GETKEY hands a key out once; asking again after the wait
  // would give "".
  std::string key;
  hvxtest::wait_until([&] { return !(key = GETKEY()).empty(); }, 2000);
  return key;
}

TEST(ScreenKeys, KeypadKeysHaveTextWithoutCodesAndArrowsCodesWithoutText) {
  ASSERT_TRUE(open_focused_screen());
  x11::key_tap(XK_Num_Lock);
  x11::key_down(XK_KP_8);
  EXPECT_EQ(next_key(), "8");
  EXPECT_EQ(GETKEYSTATE(104), 0);  // keypad 8 has no key code here
  x11::key_up(XK_KP_8);
  x11::key_tap(XK_Num_Lock);
  x11::key_down(XK_Left);
  ASSERT_TRUE(hvxtest::wait_until([] { return GETKEYSTATE(37) == 1; }, 2000, pump));
  EXPECT_STREQ(GETKEY(), "");  // no text
  x11::key_up(XK_Left);
}

int g_chars = 0;
int count_chars() {
  // 258 is WM_CHAR, the message for a typed character.
  if (hvx_get_message() == 258) ++g_chars;
  return 0;
}

TEST(ScreenKeys, WaitkeyReturnsOnAHeldKeyAndKeepsItAndTheHandlerGetsWmChar) {
  CREATESCREEN(320, 240, 32, count_chars);
  ASSERT_TRUE(hvxtest::wait_until(viewable, 5000, pump));
  x11::focus(x11::window_of(hvx_2d_screen().window));
  ASSERT_TRUE(hvxtest::wait_until([] { return gtk_widget_has_focus(hvx_2d_screen().area); }, 3000, pump));
  x11::key_down(XK_b);
  // The key stays down during the wait. WAITKEY returns without taking it, so GETKEY still finds
  // "b".
  WAITKEY(5);
  EXPECT_STREQ(GETKEY(), "b");
  x11::key_up(XK_b);
  EXPECT_EQ(g_chars, 1);
}

struct ClickRun {
  int x, y;
};

TEST(ScreenClicks, AClickReleasedBetweenPollsGivesOneOneAtItsPosition) {
  ASSERT_TRUE(open_focused_screen());
  EXPECT_EQ(GETKEYSTATE(1), 0);
  Window area = area_window();
  x11::move_pointer(area, 200, 150);
  x11::button_down();
  x11::button_up();
  // The pointer leaves before the first poll, so (200, 150) can only come from the recorded click,
  // not from where the pointer is now.
  x11::move_pointer(area, 20, 30);
  EXPECT_EQ(GETKEYSTATE(1), 1);
  EXPECT_EQ(MOUSEX, 200);
  EXPECT_EQ(MOUSEY, 150);
  EXPECT_EQ(GETKEYSTATE(1), 0);
  EXPECT_EQ(HVX_2D_BTN1(), 0);
}

TEST(ScreenClicks, HoldingGivesOneOneInClickMode) {
  ASSERT_TRUE(open_focused_screen());
  x11::move_pointer(area_window(), 100, 100);
  x11::button_down();
  int ones = 0;
  for (int i = 0; i < 5; ++i) ones += GETKEYSTATE(1);
  x11::button_up();
  EXPECT_EQ(ones, 1);
}

TEST(ScreenClicks, HoldingGivesOnePerCallInLevelMode) {
  // Set before the screen opens. With "0" the button reads as a level, so five polls while it is
  // held give 5 instead of 1.
  setenv("HVX_2D_GETKEYSTATE_BTN1_EDGE", "0", 1);
  ASSERT_TRUE(open_focused_screen());
  x11::move_pointer(area_window(), 100, 100);
  x11::button_down();
  int ones = 0;
  for (int i = 0; i < 5; ++i) ones += GETKEYSTATE(1);
  x11::button_up();
  EXPECT_EQ(ones, 5);
  // The release may take a moment to arrive, so polling goes on until the button reads 0.
  hvxtest::wait_until([] { return GETKEYSTATE(1) == 0; }, 2000);
  EXPECT_EQ(GETKEYSTATE(1), 0);
}

TEST(ScreenClicks, ScaleFactorTwoGivesLogicalPositions) {
  setenv("GDK_SCALE", "2", 1);
  ASSERT_TRUE(open_focused_screen());
  // Guards the numbers below: device position (300, 200) becomes (150, 100) only if the scale of 2
  // is in effect.
  ASSERT_EQ(gtk_widget_get_scale_factor(hvx_2d_screen().area), 2);
  x11::move_pointer(area_window(), 300, 200);  // device pixels
  x11::button_down();
  x11::button_up();
  EXPECT_EQ(GETKEYSTATE(1), 1);
  EXPECT_EQ(MOUSEX, 150);
  EXPECT_EQ(MOUSEY, 100);
}

}  // namespace
