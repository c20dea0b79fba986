// Per-control colours read back from the screen, and the scroll bar's
// accessors, on either back end: a coloured static, one with the window's
// own background under coloured text, a coloured button; positions and
// ranges the program sets raise no notification, and controls that are
// not there or not scroll bars answer 0.
#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "support/desktop.h"
#include "support/handler_log.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::handler_calls;
using hvxtest::recording_handler;

constexpr int32_t kBar = 9;

class Controls : public testing::Test {
 protected:
  void SetUp() override {
    handler_calls().clear();
    window_ = hvx_openwindow(40, 40, 360, 220, 0, 0, "controls", recording_handler);
  }
  void TearDown() override { hvx_closewindow(window_); }
  bool shown() { return desktop::loop_until([this] { return desktop::shown(window_); }); }

  int32_t window_ = 0;
};

TEST_F(Controls, ColoursReadBackFromTheScreen) {
  hvx_setwindowcolor(window_, RGB(0, 0, 128));
  hvx_control(window_, 130, "", 200, 20, 100, 22, 0, 1);
  hvx_control(window_, 130, "", 200, 60, 100, 22, 0, 2);
  hvx_control(window_, 128, "", 200, 100, 100, 40, 0, 3);
  SETCONTROLCOLOR(window_, 1, RGB(255, 255, 0), RGB(255, 255, 255));
  SETCONTROLCOLOR(window_, 2, RGB(255, 255, 0), HVX_NO_BACKGROUND);
  SETCONTROLCOLOR(window_, 3, RGB(0, 0, 0), RGB(0, 200, 0));
  ASSERT_TRUE(shown());
  EXPECT_TRUE(desktop::shows(window_, 250, 30, 0xFFFFFF)) << std::hex << desktop::pixel(window_, 250, 30);
  EXPECT_TRUE(desktop::shows(window_, 250, 70, 0x000080)) << std::hex << desktop::pixel(window_, 250, 70);
  EXPECT_TRUE(desktop::shows(window_, 250, 120, 0x00C800)) << std::hex << desktop::pixel(window_, 250, 120);
  // A second colour replaces the first.
  SETCONTROLCOLOR(window_, 1, RGB(0, 0, 0), RGB(200, 0, 0));
  EXPECT_TRUE(desktop::shows(window_, 250, 30, 0xC80000)) << std::hex << desktop::pixel(window_, 250, 30);
}

TEST_F(Controls, ScrollBarPositionAndRangeAreSetSilently) {
  hvx_control(window_, 87, "", 10, 110, 300, 40, 0, kBar);
  ASSERT_TRUE(shown());
  int32_t low = -1, high = -1;
  GETSCROLLRANGE(window_, kBar, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  SETSCROLLPOS(window_, kBar, 40);
  EXPECT_EQ(GETSCROLLPOS(window_, kBar), 40);
  EXPECT_EQ(GETTHUMBPOS(window_, kBar), 40);
  SETSCROLLRANGE(window_, kBar, 20, 60);
  GETSCROLLRANGE(window_, kBar, &low, &high);
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 60);
  // A maximum below the minimum leaves an empty range at the minimum.
  SETSCROLLRANGE(window_, kBar, 10, 5);
  SETSCROLLPOS(window_, kBar, 10);
  GETSCROLLRANGE(window_, kBar, &low, &high);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 10);
  EXPECT_EQ(GETSCROLLPOS(window_, kBar), 10);
  desktop::loop_for(50);
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_HSCROLL), 0);
}

TEST_F(Controls, ScrollAccessorsOfMissingAndOtherControlsAnswerZero) {
  hvx_control(window_, 130, "label", 10, 10, 100, 20, 0, 1);
  int32_t low = 7, high = 7;
  GETSCROLLRANGE(window_, 99, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  low = high = 7;
  GETSCROLLRANGE(window_, 1, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  GETSCROLLRANGE(window_, 99, nullptr, nullptr);
  SETSCROLLPOS(window_, 1, 5);
  SETSCROLLRANGE(0, 1, 0, 5);
  EXPECT_EQ(GETSCROLLPOS(window_, 1), 0);
  EXPECT_EQ(GETSCROLLPOS(0, kBar), 0);
  EXPECT_EQ(GETTHUMBPOS(12345, kBar), 0);
  SETCONTROLCOLOR(window_, 99, 0, 0);
  SETCONTROLCOLOR(0, 1, 0, 0);
  SETFONT(window_, nullptr, 0, 0, 0, 99);
  SETFONT(window_, nullptr, 0, 0, 0, 1);
}

}  // namespace
