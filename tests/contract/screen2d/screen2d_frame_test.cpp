// Frames of the 2D screen's own window as they show after FLIP on either
// back end: the background, rectangles in their order, circles, the
// overlay text, written pixels and what LOCKBUFFER clears.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <halvex/canvas.h>
#include <halvex/screen2d.h>

#include "contract/screen2d/differences.h"
#include "contract/screen2d/screens.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::contract::screen2d::kOverlayTextColour;
using hvxtest::contract::screen2d::OwnScreen;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

struct FrameCase {
  const char* name;
  void (*build)();
  int x, y;
  uint32_t expected;
};

void background_only() { FILLSCREEN(kGreen); }
void rectangles_in_order() {
  FILLSCREEN(0x202020);
  DrawRect(10, 10, 50, 50, kRed);
  DrawFilledRect(30, 30, 50, 50, kBlue);
}
void circle_on_the_screen() {
  FILLSCREEN(0);
  CIRCLE(0, 100, 100, 20, kGreen, kGreen);
}
void written_pixel() {
  FILLSCREEN(kBlue);
  WritePixel(0, 0, kRed);
}
// Text placed far off the screen draws nothing and overflows nothing.
void overlay_far_off_the_screen() {
  FILLSCREEN(kGreen);
  WriteText(INT32_MAX, INT32_MAX, "WWWWMMMMHHHH");
}
void locked_buffer_clears() {
  FILLSCREEN(kGreen);
  WritePixel(0, 0, kRed);
  LOCKBUFFER();
  UNLOCKBUFFER();
}

class ScreenFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ScreenFrames, ShowWhatTheFrameHolds) {
  const FrameCase& c = GetParam();
  OwnScreen screen;
  ASSERT_EQ(screen.result, 0);
  c.build();
  FLIP(1);
  EXPECT_TRUE(desktop::screen2d_shows(c.x, c.y, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenFrames,
    ::testing::Values(FrameCase{"background", background_only, 5, 5, kGreen},
                      FrameCase{"first_rectangle", rectangles_in_order, 15, 15, kRed},
                      FrameCase{"later_rectangle_on_top", rectangles_in_order, 40, 40, kBlue},
                      FrameCase{"outside_the_rectangles", rectangles_in_order, 150, 150, 0x202020},
                      FrameCase{"circle", circle_on_the_screen, 100, 100, kGreen},
                      FrameCase{"written_pixel", written_pixel, 0, 0, kRed},
                      FrameCase{"lockbuffer_clears", locked_buffer_clears, 0, 0, kGreen},
                      FrameCase{"overlay_far_off_the_screen", overlay_far_off_the_screen, 5, 20,
                                kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFrame, OverlayTextShowsInItsColourBelowItsPosition) {
  OwnScreen screen;
  ASSERT_EQ(screen.result, 0);
  FILLSCREEN(0);
  WriteText(10, 100, "MMMMWWWW");
  FLIP(1);
  // The text's top is 14 pixels below the position given.
  auto pixels_of_text = [](int top, int bottom) {
    int seen = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 10; x < 90; ++x) seen += desktop::screen2d_pixel(x, y) == kOverlayTextColour.mine();
    return seen;
  };
  EXPECT_TRUE(desktop::loop_until([&] { return pixels_of_text(114, 140) > 20; }));
  EXPECT_EQ(pixels_of_text(90, 112), 0);
}

}  // namespace
