// The pixel buffer as a program uses it: pixels written one by one or
// through its pointer, shown after FLIP or UNLOCKBUFFER, and a pointer kept
// over several frames.
#include <cmath>

#include "screen_session.h"

namespace {

using namespace hvxtest::screen2d;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

TEST(PixelBuffer, WrittenPixelsShowAfterFlipAndOutOfRangeOnesAreIgnored) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0x101010);
  WritePixel(50, 60, kRed);
  WritePixel(-1, 0, kRed);
  WritePixel(320, 0, kRed);
  WritePixel(0, 240, kRed);
  WritePixelFast(319, 239, kGreen);
  EXPECT_EQ(GetBufferPitch(), 320 * 4);
  auto* pixels = static_cast<uint32_t*>(GetBufferPointer());
  EXPECT_EQ(pixels[1], 0xFF101010u);  // set up with the background
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(50, 60), kRed);
  EXPECT_EQ(shown(319, 239), kGreen);
  EXPECT_EQ(shown(319, 0), 0x101010u);
  // A new buffer after the promotion starts from the background again.
  WritePixel(10, 10, kBlue);
  EXPECT_EQ(pixels[60 * 320 + 50], 0xFF101010u);
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(10, 10), kBlue);
  EXPECT_EQ(shown(50, 60), 0x101010u);
}

TEST(PixelBuffer, LockClearsAndUnlockPresentsPointerWrites) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(kBlue);
  WritePixel(5, 5, kRed);
  LOCKBUFFER();
  auto* pixels = static_cast<uint32_t*>(GetBufferPointer());
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[5 * 320 + 5], 0xFF0000FFu);  // cleared to the background
  int pitch_words = GetBufferPitch() / 4;
  for (int x = 100; x < 110; ++x) pixels[20 * pitch_words + x] = RGBToScreen(kGreen);
  UNLOCKBUFFER();
  EXPECT_TRUE(shows(105, 20, kGreen));
}

TEST(PixelBuffer, APointerKeptOverFlipsAndASizeChangeStaysWritable) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0);
  auto* kept = static_cast<uint32_t*>(GetBufferPointer());
  ASSERT_NE(kept, nullptr);
  for (int frame = 0; frame < 5; ++frame) {
    kept[frame] = 0xFF00FF00u;  // written after UNLOCKBUFFER and FLIP too
    UNLOCKBUFFER();
    WritePixel(200, 100, kRed);
    ASSERT_TRUE(flip_marked());
    EXPECT_EQ(GetBufferPointer(), kept);
  }
  UNLOCKBUFFER();
  gtk_widget_set_size_request(hvx_2d_screen().area, 400, 300);
  ASSERT_TRUE(hvxtest::wait_until([] { return hvx_2d_screen_width() == 400; }, 3000, pump));
  auto* resized = static_cast<uint32_t*>(GetBufferPointer());
  ASSERT_NE(resized, nullptr);
  EXPECT_NE(resized, kept);
  kept[0] = 0xFFFFFFFFu;  // the old block is still mapped
  resized[399] = 0xFF0000FFu;
  UNLOCKBUFFER();
  EXPECT_TRUE(shows(399, 0, kBlue));
}

TEST(PixelBuffer, WithoutAScreenNothingIsSetUp) {
  EXPECT_EQ(GetBufferPointer(), nullptr);
  EXPECT_EQ(GetBufferPitch(), 0);
  LOCKBUFFER();
  WritePixel(0, 0, kRed);
  UNLOCKBUFFER();
  ASSERT_TRUE(open_screen());
  CLOSESCREEN();
  CLOSESCREEN();
  EXPECT_EQ(GetBufferPointer(), nullptr);
  DrawRect(std::nan(""), std::nan(""), std::nan(""), std::nan(""), kRed);
  FILLSCREEN(kRed);
  WriteText(0, 0, "x");
  EXPECT_EQ(hvx_2d_screen_width(), 640);
}

}  // namespace
