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
#include <cstring>
#include <functional>
#include <vector>

#include "support/wait.h"
#include "support/x11_display.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr char kTitle[] = "KORVALIX - written by the generator using hvxc";
constexpr uint32_t kShipFill = 0xC8D2F0;  // RGB(200, 210, 240)
constexpr uint32_t kShotFill = 0xFFDC28;  // RGB(255, 220, 40)
constexpr uint32_t kTextColour = 0xDCE6F5;  // RGB(220, 230, 245)
constexpr int kShipRow = 587;  // through the middle of the ship, below every alien

// A rectangle of the window as the screen shows it, 0x00RRGGBB row by row.
struct Grab {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[y * width + x]; }
  bool operator==(const Grab&) const = default;
};

Grab grab(Window window, int x, int y, int width, int height) {
  Grab result;
  int left = 0, top = 0;
  if (!x11::origin(window, &left, &top)) return result;
  XImage* image = XGetImage(x11::display(), DefaultRootWindow(x11::display()), left + x, top + y,
                            width, height, AllPlanes, ZPixmap);
  if (!image) return result;
  result.width = width;
  result.height = height;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      result.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu);
  XDestroyImage(image);
  return result;
}

int count_colour(const Grab& area, uint32_t colour) {
  int n = 0;
  for (uint32_t pixel : area.pixels) n += pixel == colour;
  return n;
}

bool window_has_pid(Window window, pid_t pid) {
  Atom property = XInternAtom(x11::display(), "_NET_WM_PID", True);
  if (property == None) return false;
  Atom type;
  int format;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  bool match = false;
  if (XGetWindowProperty(x11::display(), window, property, 0, 1, False, XA_CARDINAL, &type,
                         &format, &items, &remaining, &data) == Success &&
      data && items == 1)
    match = *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
  if (data) XFree(data);
  return match;
}

bool window_has_title(Window window) {
  char* name = nullptr;
  bool match = XFetchName(x11::display(), window, &name) && name && std::strcmp(name, kTitle) == 0;
  if (name) XFree(name);
  return match;
}

bool viewable(Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(x11::display(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

// Without a window manager the game's top-level is a child of the root.
Window find_game_window(pid_t pid) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(x11::display(), DefaultRootWindow(x11::display()), &root, &parent, &children,
                  &count))
    return 0;
  for (unsigned i = 0; i < count && !found; ++i)
    if (window_has_pid(children[i], pid) && window_has_title(children[i]) && viewable(children[i]))
      found = children[i];
  if (children) XFree(children);
  return found;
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
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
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

  int pause_text_pixels() const { return count_colour(grab(window_, 170, 295, 110, 35), kTextColour); }

  bool moves_to(KeySym key, const std::function<bool(int)>& arrived) {
    x11::key_down(key);
    bool ok = hvxtest::wait_until([&] { return arrived(ship_x()); }, 5000);
    x11::key_up(key);
    return ok;
  }

  bool wait_exit(int* status) {
    return hvxtest::wait_until([&] {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
      exited_ = true;
      *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      return true;
    }, 5000);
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
