// The pixel buffer as a program writes it on either back end: its pitch, the
// background it starts from, pixels written one by one seen through its
// pointer, and no buffer without a screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include <halvex/screen2d.h>

#include "contract/screen2d/screens.h"

namespace {

using hvxtest::contract::screen2d::OwnScreen;

TEST(PixelBuffer, ThePointerHoldsTheBackgroundAndWrittenPixels) {
  OwnScreen screen;
  ASSERT_EQ(screen.result, 0);
  FILLSCREEN(0x010203);
  EXPECT_EQ(GetBufferPitch(), 320 * 4);
  auto* pixels = static_cast<uint32_t*>(GetBufferPointer());
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[0], 0xFF010203u);
  WritePixel(319, 239, 0x090807);
  EXPECT_EQ(pixels[320 * 240 - 1], 0xFF090807u);
  for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, 240}, {0, -1}}) WritePixel(x, y, 0xFF0000);
  EXPECT_EQ(pixels[319], 0xFF010203u);
  EXPECT_EQ(pixels[320 * 239], 0xFF010203u);
}

TEST(PixelBuffer, WithoutAScreenThereIsNone) {
  EXPECT_EQ(GetBufferPointer(), nullptr);
  EXPECT_EQ(GetBufferPitch(), 0);
  LOCKBUFFER();
  WritePixel(0, 0, 0xFF0000);
  UNLOCKBUFFER();
  EXPECT_EQ(GetBufferPointer(), nullptr);
  EXPECT_EQ(hvx_2d_screen_width(), 640);
  EXPECT_EQ(hvx_2d_screen_height(), 480);
}

}  // namespace
