// RAMBLER walked as a user walks it: the program runs as its own process,
// started from a folder without its media, keys arrive through XTest and
// the window is read back from the X server.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/program_process.h"
#include "support/wait.h"
#include "support/x11_display.h"
#include "support/x11_program_window.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr char kTitle[] = "RAMBLER - written by the generator using hvxc";
constexpr uint32_t kSky = 0x78AAE6;          // RGBA(120, 170, 230, 255)
constexpr uint32_t kBadgeRing = 0xE6B428;    // the badge's gold ring
constexpr uint32_t kTower = 0x8CA673;        // the 3DS loader colour (140, 166, 115)
constexpr uint32_t kText = 0xFFFFFF;
constexpr int kWidth = 800, kHeight = 600;

using x11::Grab;
using x11::grab;

Window find_window() {
  return x11::find_top_level(
      [](Window window) { return x11::titled(window, kTitle) && x11::viewable(window); });
}

// The eye above the ground sees sky across the top of the view; from below
// the terrain it would see the ground's underside there.
bool sky_above(const Grab& view) {
  int sky = 0;
  for (int x = 0; x < view.width; ++x) sky += view.at(x, 0) == kSky;
  return sky > view.width / 2;
}

class Rambler : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path();
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(elsewhere.c_str()) != 0) _exit(126);
      execl(HVX_RAMBLER_PATH, "rambler", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
    ASSERT_TRUE(hvxtest::wait_until([&] { return (window_ = find_window()) != 0; }, 10000));
    ASSERT_TRUE(hvxtest::wait_until([&] { return x11::pixel(window_, 47, 20) == kBadgeRing; }, 10000));
    x11::focus(window_);
  }

  void TearDown() override {
    for (KeySym key : {XK_Up, XK_Left, XK_Escape}) x11::key_up(key);
    if (!exited_) hvxtest::end_program(pid_);
  }

  bool wait_exit(int* status) {
    exited_ = hvxtest::wait_program_exit(pid_, status);
    return exited_;
  }

  pid_t pid_ = -1;
  bool exited_ = false;
  Window window_ = 0;
};

TEST_F(Rambler, WalksOverTheHillsAboveTheGroundAndEndsOnEscape) {
  const Grab first = grab(window_, 0, 0, kWidth, kHeight);
  ASSERT_EQ(first.width, kWidth);
  EXPECT_TRUE(sky_above(first));
  EXPECT_EQ(first.at(400, 300), kTower);
  EXPECT_NE(first.at(400, kHeight - 4), kSky) << "terrain below the horizon";
  EXPECT_GT(grab(window_, 96, 40, 120, 16).count(kText), 20) << "the frame rate";

  // Walking on, through the tower and over the hills beyond it.
  x11::key_down(XK_Up);
  EXPECT_TRUE(hvxtest::wait_until(
      [&] { return grab(window_, 0, 0, kWidth, kHeight).at(400, 300) != kTower; }, 5000));
  int views = 0;
  bool always_above = true;
  hvxtest::pump_for(2000, [&] {
    always_above &= sky_above(grab(window_, 0, 0, kWidth, 2));
    ++views;
  });
  x11::key_up(XK_Up);
  EXPECT_GT(views, 5);
  EXPECT_TRUE(always_above);

  // Turning changes the view without walking.
  const Grab before = grab(window_, 0, 100, kWidth, 400);
  x11::key_down(XK_Left);
  EXPECT_TRUE(hvxtest::wait_until(
      [&] { return grab(window_, 0, 100, kWidth, 400).pixels != before.pixels; }, 5000));
  x11::key_up(XK_Left);

  x11::key_down(XK_Escape);
  int status = -1;
  ASSERT_TRUE(wait_exit(&status));
  EXPECT_EQ(status, 0);
}

}  // namespace
