// Palette fades seen step by step, and FLIP's rate, through a clock whose
// sleeps advance time at once.
#include <vector>

#include "screen2d/palette.h"
#include "screen2d/screen_clock.h"
#include "screen_session.h"

namespace {

using namespace hvxtest::screen2d;

int64_t g_now_us = 1'000'000'000;
std::vector<uint32_t> g_seen;     // what the screen showed at each sleep
std::vector<int32_t> g_sleeps;

int64_t fake_now() { return g_now_us; }

void fake_sleep(int32_t ms) {
  g_sleeps.push_back(ms);
  g_now_us += static_cast<int64_t>(ms) * 1000;
  if (!hvx_2d_screen().ok) return;
  // The step just presented, as the X server shows it.
  uint32_t expected = hvx_resolve_colour(PALETTEINDEX(0));
  shows(100, 100, expected);
  g_seen.push_back(shown(100, 100));
}

class FakeClock : public ::testing::Test {
 protected:
  void SetUp() override { hvx_2d_set_clock(fake_now, fake_sleep); }
  void TearDown() override { hvx_2d_set_clock(nullptr, nullptr); }
};

TEST_F(FakeClock, FadePresentsEveryStepAndEndsOnTheTarget) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(PALETTEINDEX(0));
  ASSERT_TRUE(flip_marked());
  g_seen.clear();
  g_sleeps.clear();
  FADEPALETTE(RGB(100, 150, 200), 4);
  EXPECT_EQ(g_sleeps, (std::vector<int32_t>{80, 80, 80, 80}));
  EXPECT_EQ(g_seen, (std::vector<uint32_t>{0x192532, 0x324A64, 0x4B7096, 0x6496C8}));
  g_seen.clear();
  FADEPALETTE(0, 0);  // black at once, in one step
  EXPECT_EQ(g_seen, (std::vector<uint32_t>{0}));
  EXPECT_EQ(hvx_2d_palette[255], 0u);
}

TEST_F(FakeClock, FlipRateIsZeroFirstThenFramesPerSecond) {
  ASSERT_TRUE(open_screen());
  EXPECT_EQ(FLIP(0), 0);
  g_now_us += 20'000;
  EXPECT_EQ(FLIP(0), 50);
  g_now_us += 16'667;
  EXPECT_EQ(FLIP(0), 60);
  EXPECT_EQ(FLIP(0), 0);  // no time between: no rate
}

TEST_F(FakeClock, WithoutAScreenFadeRunsAtOnceAndFlipSleeps20) {
  g_sleeps.clear();
  FADEPALETTE(RGB(255, 0, 0), 3);
  EXPECT_TRUE(g_sleeps.empty());
  EXPECT_EQ(hvx_2d_palette[17], 0xFF0000u);
  EXPECT_EQ(FLIP(0), 0);
  EXPECT_EQ(g_sleeps, (std::vector<int32_t>{20}));
}

}  // namespace
