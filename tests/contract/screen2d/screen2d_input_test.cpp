// The 2D screen's pointer as a user moves it on either back end: a real
// click on an attached screen puts MOUSEX and MOUSEY where it was made.
#include <gtest/gtest.h>

#include <utility>

#include <halvex/program.h>
#include <halvex/screen2d.h>

#include "contract/screen2d/screens.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::contract::screen2d::AttachedScreen;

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
