// ORCHARD played as a user plays it: the game runs as its own process, keys
// arrive through XTest, and its screen is read back from the X server.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "support/wait.h"
#include "support/x11_display.h"
#include "support/x11_program_window.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr uint32_t kSky = 0x4682C8;     // RGB(70, 130, 200), faded in at start
constexpr uint32_t kShirt = 0x1E5AC8;   // the player's shirt
constexpr uint32_t kApple = 0xDC1E28;
constexpr int kPlayerRow = 392 + 20;    // through the shirt

struct Screen {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Screen grab(Window window) {
  Screen screen;
  XImage* image = XGetImage(x11::display(), window, 0, 0, 640, 480, AllPlanes, ZPixmap);
  if (!image) return screen;
  screen.width = 640;
  screen.height = 480;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      screen.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
  XDestroyImage(image);
  return screen;
}

// The game's top-level window once it is shown at its full width.
bool belongs_to(Window window, pid_t pid) {
  XWindowAttributes attributes{};
  return x11::has_pid(window, pid) && XGetWindowAttributes(x11::display(), window, &attributes) &&
         attributes.map_state == IsViewable && attributes.width == 640;
}

Window find_window(pid_t pid) {
  return x11::find_top_level([pid](Window window) { return belongs_to(window, pid); });
}

int first_x(const Screen& screen, int y, uint32_t colour) {
  for (int x = 0; x < screen.width; ++x)
    if (screen.at(x, y) == colour) return x;
  return -1;
}

// The apple's column, -1 while none is in the sky.
int apple_x(const Screen& screen) {
  for (int y = 40; y < 440; y += 2) {
    int x = first_x(screen, y, kApple);
    if (x >= 0) return x;
  }
  return -1;
}

// The score's digits in the overlay.
std::vector<uint32_t> score_digits(const Screen& screen) {
  std::vector<uint32_t> region;
  for (int y = 18; y < 40; ++y)
    for (int x = 75; x < 100; ++x) region.push_back(screen.at(x, y));
  return region;
}

TEST(Orchard, FadesInWalksCatchesAndEndsOnEscape) {
  pid_t pid = fork();
  if (pid == 0) {
    execl(HVX_ORCHARD_PATH, "orchard", static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = 0;
  ASSERT_TRUE(hvxtest::wait_until([&] { return (window = find_window(pid)) != 0; }, 10000));
  // The start fade: on its way from black to the sky.
  bool between = false;
  ASSERT_TRUE(hvxtest::wait_until([&] {
    uint32_t sky = grab(window).at(600, 100);
    between |= sky != 0 && sky != kSky;
    return sky == kSky;
  }, 5000));
  EXPECT_TRUE(between);
  x11::focus(window);

  Screen before = grab(window);
  ASSERT_TRUE(hvxtest::wait_until([&] { return grab(window).pixels != before.pixels; }, 3000));

  int start = first_x(grab(window), kPlayerRow, kShirt);
  ASSERT_GE(start, 0);
  x11::key_down(XK_Right);
  EXPECT_TRUE(hvxtest::wait_until([&] { return first_x(grab(window), kPlayerRow, kShirt) >= start + 60; }, 3000));
  x11::key_up(XK_Right);

  // Walk under the apple until the score changes.
  std::vector<uint32_t> score = score_digits(grab(window));
  KeySym held = 0;
  bool scored = hvxtest::wait_until([&] {
    Screen now = grab(window);
    if (score_digits(now) != score) return true;
    if (now.at(600, 100) != kSky) x11::key_tap(XK_space);  // game over: play again
    int target = apple_x(now), player = first_x(now, kPlayerRow, kShirt);
    KeySym want = 0;
    if (target >= 0 && player >= 0 && target + 12 < player + 4) want = XK_Left;
    if (target >= 0 && player >= 0 && target + 12 > player + 20) want = XK_Right;
    if (want != held) {
      if (held) x11::key_up(held);
      if (want) x11::key_down(want);
      held = want;
    }
    return false;
  }, 30000);
  if (held) x11::key_up(held);
  EXPECT_TRUE(scored);

  x11::key_down(XK_Escape);  // held as a user holds it, until the game has seen it
  int status = -1;
  bool ended = hvxtest::wait_until([&] {
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid) return false;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }, 5000);
  x11::key_up(XK_Escape);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(status, 0);
}

}  // namespace
