// KORVALIX played as a user plays it: the game runs as its own process, keys
// arrive through XTest, and the window is read back from the X server.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/program_process.h"
#include "support/wait.h"
#include "support/x11_display.h"
#include "support/x11_program_window.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr char kTitle[] = "KORVALIX - written by the generator using hvxc";
constexpr uint32_t kShipFill = 0xC8D2F0;  // RGB(200, 210, 240)
constexpr uint32_t kShotFill = 0xFFDC28;  // RGB(255, 220, 40)
constexpr uint32_t kTextColour = 0xDCE6F5;  // RGB(220, 230, 245)
constexpr int kShipRow = 587;  // through the middle of the ship, below every alien

using x11::Grab;
using x11::grab;

// Without a window manager the game's top-level is a child of the root.
Window find_game_window(pid_t pid) {
  return x11::find_top_level([pid](Window window) {
    return x11::has_pid(window, pid) && x11::titled(window, kTitle) && x11::viewable(window);
  });
}

class Arcade : public testing::Test {
 protected:
  void SetUp() override {
    pid_ = fork();
    if (pid_ == 0) {
      execl(HVX_ARCADE_PATH, "arcade", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
    ASSERT_TRUE(hvxtest::wait_until([&] { return (window_ = find_game_window(pid_)) != 0; }, 10000));
    // Shown where the program asked, and the first frame painted.
    ASSERT_TRUE(hvxtest::wait_until([&] {
      int x = 0, y = 0;
      return x11::origin(window_, &x, &y) && x == 80 && y == 40 && ship_x() >= 0;
    }, 10000));
    x11::focus(window_);
    x11::move_pointer(window_, 240, 400);
  }

  void TearDown() override {
    for (KeySym key : {XK_Left, XK_Right, XK_d, XK_space, XK_p, XK_Escape}) x11::key_up(key);
    if (!exited_) hvxtest::end_program(pid_);
  }

  // Left edge of the ship's fill on its row, -1 when it is not seen.
  int ship_x() const {
    Grab row = grab(window_, 0, kShipRow, 480, 1);
    for (int x = 0; x < row.width; ++x)
      if (row.at(x, 0) == kShipFill) return x;
    return -1;
  }

  // Shots in flight: runs of shot colour in the ship's firing column.
  int shots_in_column(int x) const {
    Grab column = grab(window_, x, 0, 1, 600);
    int runs = 0;
    for (int y = 0; y < column.height; ++y)
      if (column.at(0, y) == kShotFill && (y == 0 || column.at(0, y - 1) != kShotFill)) ++runs;
    return runs;
  }

  int pause_text_pixels() const { return grab(window_, 170, 295, 110, 35).count(kTextColour); }

  bool moves_to(KeySym key, const std::function<bool(int)>& arrived) {
    x11::key_down(key);
    bool ok = hvxtest::wait_until([&] { return arrived(ship_x()); }, 5000);
    x11::key_up(key);
    return ok;
  }

  bool wait_exit(int* status) {
    exited_ = hvxtest::wait_program_exit(pid_, status);
    return exited_;
  }

  pid_t pid_ = -1;
  bool exited_ = false;
  Window window_ = 0;
};

TEST_F(Arcade, ArrowsAndLettersMoveTheShipWithinTheField) {
  int start = ship_x();
  EXPECT_EQ(start, 211);  // ship at x 210, its outline straddles the edge
  ASSERT_TRUE(moves_to(XK_Left, [&](int x) { return x >= 0 && x <= start - 70; }));
  ASSERT_TRUE(moves_to(XK_Left, [](int x) { return x == 9; }));  // stops at x 8
  int left = ship_x();
  ASSERT_TRUE(moves_to(XK_Right, [&](int x) { return x >= left + 70; }));
  ASSERT_TRUE(moves_to(XK_d, [](int x) { return x == 421; }));  // stops at x 420
}

TEST_F(Arcade, SpaceFiresAtMostFourShots) {
  int column = ship_x() - 1 + 16 + 2;
  x11::key_down(XK_space);
  EXPECT_TRUE(hvxtest::wait_until([&] { return shots_in_column(column) >= 1; }, 5000));
  int most = 0;
  hvxtest::pump_for(2500, [&] { most = std::max(most, shots_in_column(column)); });
  x11::key_up(XK_space);
  EXPECT_GE(most, 2);
  EXPECT_LE(most, 4);
}

TEST_F(Arcade, PFreezesTheSceneUntilPressedAgain) {
  ASSERT_EQ(pause_text_pixels(), 0);
  x11::key_down(XK_p);
  ASSERT_TRUE(hvxtest::wait_until([&] { return pause_text_pixels() > 20; }, 5000));
  x11::key_up(XK_p);
  Grab before = grab(window_, 0, 60, 480, 200);
  x11::key_down(XK_Left);
  hvxtest::pump_for(500, [] {});  // more than six frames: the formation would step
  x11::key_up(XK_Left);
  EXPECT_TRUE(grab(window_, 0, 60, 480, 200) == before);
  EXPECT_EQ(ship_x(), 211);
  x11::key_down(XK_p);
  EXPECT_TRUE(hvxtest::wait_until([&] { return pause_text_pixels() == 0; }, 5000));
  x11::key_up(XK_p);
  EXPECT_TRUE(hvxtest::wait_until([&] { return !(grab(window_, 0, 60, 480, 200) == before); }, 5000));
}

TEST_F(Arcade, EscapeEndsTheProgramWithStatusZero) {
  x11::key_down(XK_Escape);
  int status = -1;
  ASSERT_TRUE(wait_exit(&status));
  EXPECT_EQ(status, 0);
}

TEST_F(Arcade, ClosingTheWindowEndsTheProgramWithStatusZero) {
  x11::request_close(window_);
  int status = -1;
  ASSERT_TRUE(wait_exit(&status));
  EXPECT_EQ(status, 0);
}

}  // namespace
