// SETSIZE and hvx_showwindow on a control as a user sees them on either back
// end: a coloured button moved and resized shows at its new place only; a
// negative position, or hiding it, leaves the window's colour there until it
// is shown again.
#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;

constexpr uint32_t kBackground = 0x000080, kButton = 0x00C800;
constexpr int32_t kId = 3;

class SetSize : public testing::Test {
 protected:
  void SetUp() override {
    window_ = hvx_openwindow(40, 40, 360, 220, 0, 0, "setsize", nullptr);
    hvx_setwindowcolor(window_, RGB(0, 0, 128));
    hvx_control(window_, 128, "", 10, 10, 60, 30, 0, kId);
    SETCONTROLCOLOR(window_, kId, RGB(0, 0, 0), RGB(0, 200, 0));
    ASSERT_TRUE(desktop::loop_until([this] { return desktop::shown(window_); }));
    ASSERT_TRUE(desktop::shows(window_, 40, 25, kButton)) << std::hex << desktop::pixel(window_, 40, 25);
  }
  void TearDown() override { hvx_closewindow(window_); }

  int32_t window_ = 0;
};

TEST_F(SetSize, MovesAndResizesTheControl) {
  setsize(window_, 150, 100, 120, 60, kId);
  EXPECT_TRUE(desktop::shows(window_, 255, 150, kButton)) << std::hex << desktop::pixel(window_, 255, 150);
  EXPECT_TRUE(desktop::shows(window_, 40, 25, kBackground)) << std::hex << desktop::pixel(window_, 40, 25);
}

TEST_F(SetSize, NegativePositionHidesAndALaterOneShowsAgain) {
  setsize(window_, -1, 10, 60, 30, kId);
  EXPECT_TRUE(desktop::shows(window_, 40, 25, kBackground)) << std::hex << desktop::pixel(window_, 40, 25);
  setsize(window_, 10, 10, 0, 0, kId);  // no size: the control keeps its own
  EXPECT_TRUE(desktop::shows(window_, 40, 25, kButton)) << std::hex << desktop::pixel(window_, 40, 25);
}

TEST_F(SetSize, ShowWindowHidesAndShowsTheControl) {
  EXPECT_EQ(hvx_showwindow(window_, 0, kId), 0);
  EXPECT_TRUE(desktop::shows(window_, 40, 25, kBackground)) << std::hex << desktop::pixel(window_, 40, 25);
  EXPECT_EQ(hvx_showwindow(window_, 1, kId), 1);
  EXPECT_TRUE(desktop::shows(window_, 40, 25, kButton)) << std::hex << desktop::pixel(window_, 40, 25);
}

}  // namespace
