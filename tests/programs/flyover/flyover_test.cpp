// FLYOVER flown as a user flies it: the sample runs as its own process, keys
// arrive through XTest, and its window is read back from the X server.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <vector>

#include "support/program_process.h"
#include "support/settle.h"
#include "support/x11_display.h"
#include "support/x11_program_window.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr char kTitle[] = "FLYOVER";
constexpr uint32_t kWhite = 0xFFFFFF;

std::vector<uint32_t> grab(Window window, int x, int y, int width, int height) {
  return x11::grab(window, x, y, width, height).pixels;
}

Window find_window() {
  return x11::find_top_level(
      [](Window window) { return x11::titled(window, kTitle) && x11::viewable(window); });
}

class Flyover : public testing::Test {
 protected:
  void SetUp() override {
    pid_ = fork();
    if (pid_ == 0) {
      execl(HVX_FLYOVER_PATH, "flyover", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
    ASSERT_TRUE(hvxtest::wait_until([&] { return (window_ = find_window()) != 0; }, 10000));
    ASSERT_TRUE(hvxtest::wait_until([&] { return text_pixels() > 30; }, 10000));
    // The camera hovers once it has taken its place.
    ASSERT_TRUE(hvxtest::settles([&] { return scene(); }));
  }

  void TearDown() override {
    for (KeySym key : {XK_Left, XK_Escape}) x11::key_up(key);
    if (!exited_) hvxtest::end_program(pid_);
  }

  // White pixels where the frame rate is written.
  int text_pixels() const {
    int count = 0;
    for (uint32_t pixel : grab(window_, 0, 0, 160, 40)) count += pixel == kWhite;
    return count;
  }

  std::vector<uint32_t> scene() const { return grab(window_, 0, 120, 640, 240); }

  bool wait_exit(int* status) {
    exited_ = hvxtest::wait_program_exit(pid_, status);
    return exited_;
  }

  pid_t pid_ = -1;
  bool exited_ = false;
  Window window_ = 0;
};

TEST_F(Flyover, ShowsLitShapesTurnsWithLeftAndEndsWithEscape) {
  // Lit shapes shade their faces: many colours besides sky and ground.
  const std::vector<uint32_t> still = scene();
  const std::set<uint32_t> colours(still.begin(), still.end());
  EXPECT_GT(colours.size(), 8u);

  // Without keys the camera hovers; Left turns the view.
  hvxtest::pump_for(200, [] {});
  EXPECT_EQ(scene(), still);
  x11::key_down(XK_Left);
  EXPECT_TRUE(hvxtest::wait_until([&] { return scene() != still; }, 5000));
  x11::key_up(XK_Left);

  x11::key_down(XK_Escape);
  int status = -1;
  ASSERT_TRUE(wait_exit(&status));
  x11::key_up(XK_Escape);
  EXPECT_EQ(status, 0);
}

}  // namespace
