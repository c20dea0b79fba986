// ADDRESSES used as a user uses it: the sample runs as its own process in a
// fresh folder, clicks and keys arrive through XTest, its window is read
// back from the X server and its notes from the files it writes.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/temp_folder.h"
#include "support/program_process.h"
#include "support/wait.h"
#include "support/x11_display.h"
#include "support/x11_program_window.h"

namespace {

namespace x11 = hvxtest::x11;

constexpr char kTitle[] = "Addresses";
constexpr uint32_t kToday = 0x0F756E;
// Window coordinates of the fixed layout: rows of the people list (Ann at
// 64, then 19 pixels apart), an empty stretch of a row, the Save button.
constexpr int kRowX = 60;
constexpr int kFirstRowY = 64;
constexpr int kRowStep = 19;
constexpr int kRowBlankX = 400;
constexpr int kSaveX = 60, kSaveY = 484;

Window find_window() {
  return x11::find_top_level(
      [](Window window) { return x11::titled(window, kTitle) && x11::viewable(window); });
}

class Addresses : public testing::Test {
 protected:
  void SetUp() override {
    // A read racing a remap of the window is retried, not fatal.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    hvxtest::write_bytes(folder_.file("ann.txt"), "Likes green tea.");
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder_.path().c_str()) != 0) _exit(126);
      execl(HVX_ADDRESSES_PATH, "addresses", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
    ASSERT_TRUE(hvxtest::wait_until([&] { return (window_ = find_window()) != 0; }, 10000));
    // Pixels are read once the window has its full size.
    ASSERT_TRUE(hvxtest::wait_until([&] {
      XWindowAttributes attributes{};
      return XGetWindowAttributes(x11::display(), window_, &attributes) && attributes.width >= 600 &&
             attributes.height >= 500;
    }));
  }

  void TearDown() override {
    if (!exited_) hvxtest::end_program(pid_);
  }

  // Read from the root window: the program's own may be remapped meanwhile.
  uint32_t row_pixel(int row) const {
    int left = 0, top = 0;
    if (!x11::origin(window_, &left, &top)) return 0;
    XImage* image = XGetImage(x11::display(), DefaultRootWindow(x11::display()), left + kRowBlankX,
                              top + kFirstRowY + row * kRowStep, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
    XDestroyImage(image);
    return pixel;
  }

  bool wait_exit(int* status) {
    exited_ = hvxtest::wait_program_exit(pid_, status);
    return exited_;
  }

  hvxtest::TempFolder folder_;
  pid_t pid_ = -1;
  bool exited_ = false;
  Window window_ = 0;
};

TEST_F(Addresses, BirthdayShowsNoteIsTypedSavedAndTheWindowCloses) {
  ASSERT_TRUE(hvxtest::wait_until([&] { return row_pixel(2) == kToday; }, 10000))
      << std::hex << row_pixel(2);
  EXPECT_NE(row_pixel(1), kToday);
  x11::focus(window_);
  const uint32_t plain = row_pixel(1);
  x11::click(window_, kRowX, kFirstRowY + kRowStep);  // Ben
  ASSERT_TRUE(hvxtest::wait_until([&] { return row_pixel(1) != plain; }));
  // The page takes the focus from an idle pass after the selection; nothing
  // outside the process shows that moment.
  hvxtest::wait_until([] { return false; }, 200);
  for (KeySym key : {XK_h, XK_i}) x11::key_tap(key);
  const std::string ben = folder_.file("ben.txt");
  x11::click(window_, kSaveX, kSaveY);
  ASSERT_TRUE(hvxtest::wait_until([&] { return hvxtest::read_bytes(ben) == "hi"; }))
      << hvxtest::read_bytes(ben);
  EXPECT_EQ(hvxtest::read_bytes(folder_.file("ann.txt")), "Likes green tea.");
  x11::request_close(window_);
  int status = -1;
  ASSERT_TRUE(wait_exit(&status));
  EXPECT_EQ(status, 0);
}

}  // namespace
