// The 2D screen's input as a user gives it on either back end: typed keys
// come back once through GETKEY and tell the handler, WAITKEY returns on a
// held key and leaves it for GETKEY, and a real click on an attached screen
// puts MOUSEX and MOUSEY where it was made.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <halvex/program.h>
#include <halvex/screen2d.h>

#include "contract/screen2d/screens.h"
#include "support/handler_log.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::calls_with;
using hvxtest::recording_handler;
using hvxtest::contract::screen2d::AttachedScreen;

// GETKEY's next non-empty answer, asked as a program's loop asks.
std::string next_key() {
  std::string key;
  desktop::loop_until([&] { return !(key = GETKEY()).empty(); }, 2000);
  return key;
}

TEST(ScreenKeys, TypedKeysComeBackOnceAndTellTheHandler) {
  hvxtest::handler_calls().clear();
  ASSERT_EQ(CREATESCREEN(320, 240, 32, recording_handler), 0);
  ASSERT_TRUE(desktop::focus_screen2d());
  desktop::key_tap('A');
  EXPECT_EQ(next_key(), "a");
  EXPECT_STREQ(GETKEY(), "");
  desktop::key_tap(0x0D);
  EXPECT_EQ(next_key(), "\r");
  EXPECT_GE(calls_with(HVX_MSG_CHAR), 2);
  CLOSESCREEN();
}

TEST(ScreenKeys, WaitkeyReturnsOnAHeldKeyAndLeavesItForGetkey) {
  ASSERT_EQ(CREATESCREEN(320, 240, 32, nullptr), 0);
  ASSERT_TRUE(desktop::focus_screen2d());
  desktop::key_down('B');
  WAITKEY(5);
  EXPECT_STREQ(GETKEY(), "b");
  desktop::key_up('B');
  CLOSESCREEN();
}

void frame() {
  FILLSCREEN(0);
  FLIP(0);
}

TEST(ScreenMouse, AClickPutsTheMouseWhereItWasMade) {
  AttachedScreen screen;
  ASSERT_TRUE(desktop::focus(screen.window));
  frame();
  for (auto [x, y] : {std::pair{60, 40}, {150, 100}}) {
    desktop::click(screen.window, x, y);
    EXPECT_TRUE(desktop::loop_until([&] {
      frame();
      return MOUSEX == x && MOUSEY == y;
    })) << x << "," << y << " read " << MOUSEX << "," << MOUSEY;
  }
}

}  // namespace
