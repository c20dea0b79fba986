// Sprites from BMP and PNG files the test writes, drawn on the screen the
// four ways (copy, colour key, alpha, rotation), the sprite target, collision
// and bad files.
#include <gtest/gtest.h>

#include <halvex.h>

#include <cmath>
#include <cstdlib>

#include "screen2d/win32/w32_image_files.h"
#include "screen2d/win32/w32_screen_session.h"
#include "support/win32_screen_pixels.h"
#include "support/win32_session.h"

namespace {

using namespace hvxtest::screen2d;

constexpr uint32_t kMagenta = 0xFF00FF;

// Close enough for a blended pixel: each channel within 8.
bool near_colour(uint32_t a, uint32_t b) {
  // Compares blue, green and red in turn and ignores the top byte. 0x808080 matches 0x888080, 8
  // apart, but not 0x898080.
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
      return false;
  return true;
}

// Polls while pumping messages, since a flipped frame may take a moment to show; it fails only
// when the time runs out.
bool shows_near(int x, int y, uint32_t expected) {
  return hvxtest::win32::pump_until(
      [&] { return near_colour(hvxtest::win32::screen_pixel(screen_window(), x, y), expected); });
}

// The fill comes first because it wipes the last frame; the sprite then lies on a known
// background, which shows wherever the sprite is transparent or ends.
void draw_frame(hvx_sprite* sprite, int x, int y, uint32_t background) {
  FILLSCREEN(background);
  DrawSpriteXY(sprite, x, y);
  FLIP(1);
}

TEST(Win32Sprites, BmpIsCopiedAsIs) {
  OpenScreen screen;
  TempImage file("hvx_copy.bmp", bmp_bytes(halves(16, 8, 0xFF0000, 0x00FF00)));
  hvx_sprite* sprite = LoadSprite(file.path(), 0, 0, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(GetSpriteWidth(sprite), 16);
  EXPECT_EQ(GetSpriteHeight(sprite), 8);
  // The sprite covers x 40 to 55. Sample 42 is in its left half, 52 in its right half, and 60 is
  // past it, where the background must be untouched.
  draw_frame(sprite, 40, 30, rgb(0, 0, 255));
  EXPECT_TRUE(shows(42, 32, kRed));
  EXPECT_TRUE(shows(52, 32, kGreen));
  EXPECT_TRUE(shows(60, 32, kBlue));
  FreeSprite(sprite);
}

// A frame size larger than the image answers, and collides as, the image.
TEST(Win32Sprites, AFrameLargerThanTheImageKeepsTheImageSize) {
  TempImage file("hvx_large_frame.bmp", bmp_bytes(halves(16, 8, 0xFF0000, 0x00FF00)));
  hvx_sprite* sprite = LoadSprite(file.path(), 200, 64, 1);
  hvx_sprite* dot = CreateSprite(10, 10, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(GetSpriteWidth(sprite), 16);
  EXPECT_EQ(GetSpriteHeight(sprite), 8);
  EXPECT_EQ(SpriteCollidedEx(sprite, 0, 0, 0, dot, 40, 0), 0);
  FreeSprite(dot);
  FreeSprite(sprite);
}

TEST(Win32Sprites, MaskedBmpLeavesItsKeyColourTransparent) {
  OpenScreen screen;
  TempImage file("hvx_mask.bmp", bmp_bytes(halves(16, 8, kMagenta, 0x00FF00)));
  // Magenta is the left half, so the blue background has to show through at (42, 32) while the
  // green half stays solid.
  hvx_sprite* sprite = SpriteMaskColor(LoadSprite(file.path(), 0, 0, 1), rgb(255, 0, 255));
  ASSERT_NE(sprite, nullptr);
  draw_frame(sprite, 40, 30, rgb(0, 0, 255));
  EXPECT_TRUE(shows(42, 32, kBlue));
  EXPECT_TRUE(shows(52, 32, kGreen));
  FreeSprite(sprite);
}

TEST(Win32Sprites, PngAlphaIsBlendedOverTheFrame) {
  OpenScreen screen;
  Image image{12, 4, {}};
  // Three bands of four columns: opaque red, green with alpha 0, and white with alpha 0x80. The
  // hidden green would show if alpha were ignored.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 12; ++x)
      image.pixels.push_back(x < 4 ? 0xFFFF0000u : (x < 8 ? 0x0000FF00u : 0x80FFFFFFu));
  TempImage file("hvx_alpha.png", png_bytes(image));
  hvx_sprite* sprite = LoadSprite(file.path(), 0, 0, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(GetSpriteWidth(sprite), 12);
  draw_frame(sprite, 40, 30, rgb(0, 0, 0));
  EXPECT_TRUE(shows(41, 31, kRed));
  EXPECT_TRUE(shows(45, 31, 0x000000));
  // White at alpha 128 over black gives 255 * 128 / 255 = 128, or 0x80 a channel. Blending may
  // round differently, so this check allows a small difference.
  EXPECT_TRUE(shows_near(49, 31, 0x808080));
  FreeSprite(sprite);
}

TEST(Win32Sprites, QuarterTurnRotatesThroughGdiPlus) {
  OpenScreen screen;
  TempImage file("hvx_turn.bmp", bmp_bytes(halves(16, 16, 0xFF0000, 0x00FF00)));
  hvx_sprite* sprite = LoadSprite(file.path(), 0, 0, 1);
  ASSERT_NE(sprite, nullptr);
  // The angle is in radians, here half of pi. The sprite is square, so a turn about its centre
  // leaves it in the same box, 100 to 115, and the samples sit well inside its upper and lower
  // halves.
  SpriteAngle(sprite, 1.5707963f);
  draw_frame(sprite, 100, 100, rgb(0, 0, 255));
  // A clockwise quarter turn on a screen whose y grows downwards: the left
  // half goes to the top.
  EXPECT_TRUE(shows(108, 102, kRed));
  EXPECT_TRUE(shows(108, 113, kGreen));
  FreeSprite(sprite);
}

TEST(Win32Sprites, DrawingOnTheSpriteTarget) {
  OpenScreen screen;
  hvx_sprite* sprite = CreateSprite(30, 30, 1);
  ASSERT_NE(sprite, nullptr);
  // From here until the target is set back to null, drawing lands in the sprite and not on the
  // screen.
  SpriteToBuffer(sprite);
  FILLSCREEN(rgb(0, 255, 0));
  DrawRect(0, 0, 10, 10, rgb(255, 0, 0));
  ELLIPSE(SpriteBuffer, 10, 10, 20, 20, rgb(0, 0, 255), rgb(0, 0, 255));
  FreeSprite(nullptr);
  SpriteToBuffer(nullptr);
  // Drawn at (50, 50), so the samples map back into the sprite: (52, 52) is (2, 2) in the
  // rectangle, (75, 55) is (25, 5) on the plain fill, (70, 70) is (20, 20) at the ellipse's
  // centre, and (90, 90) lies beyond its 30 pixels.
  draw_frame(sprite, 50, 50, 0);
  EXPECT_TRUE(shows(52, 52, kRed));
  EXPECT_TRUE(shows(75, 55, kGreen));
  EXPECT_TRUE(shows(70, 70, kBlue));
  EXPECT_TRUE(shows(90, 90, 0x000000));
  // Freeing the target clears it: the screen takes FILLSCREEN again.
  SpriteToBuffer(sprite);
  FreeSprite(sprite);
  FILLSCREEN(rgb(255, 0, 0));
  FLIP(1);
  EXPECT_TRUE(shows(52, 52, kRed));
}

TEST(Win32Sprites, BadFilesGiveNull) {
  std::vector<uint8_t> bmp = bmp_bytes(halves(16, 8, 0xFF0000, 0x00FF00));
  std::vector<uint8_t> png = png_bytes(halves(16, 8, 0xFFFF0000u, 0xFF00FF00u));
  std::vector<uint8_t> corrupt = png;
  // Keeps the PNG signature and the start of the first chunk, so the file still looks like a PNG,
  // and changes every byte after them.
  for (size_t i = 16; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
  TempImage empty("hvx_empty.bmp", {});
  TempImage short_bmp("hvx_short.bmp", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 30));
  // 40 bytes hold the 8-byte signature and the 25-byte IHDR chunk, then break off inside the next
  // chunk.
  TempImage short_png("hvx_short.png", std::vector<uint8_t>(png.begin(), png.begin() + 40));
  TempImage bad_png("hvx_bad.png", corrupt);
  for (const char* path : {"no such file.bmp", empty.path(), short_bmp.path(), short_png.path(),
                           bad_png.path()})
    EXPECT_EQ(LoadSprite(path, 0, 0, 1), nullptr) << path;
  EXPECT_EQ(LoadSprite(nullptr, 0, 0, 1), nullptr);
  EXPECT_EQ(hvx_2d_map_sheet_load(empty.path(), nullptr, nullptr), nullptr);
  // A size of zero is raised to 1 x 1, not refused.
  hvx_sprite* tiny = CreateSprite(0, 0, 0);
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(GetSpriteWidth(tiny), 1);
  EXPECT_EQ(GetSpriteHeight(tiny), 1);
  FreeSprite(tiny);
  // At four bytes a pixel this would need 10,000,000,000 bytes, more than a 32-bit size can hold.
  EXPECT_EQ(CreateSprite(50000, 50000, 1), nullptr);
  // The calls on null that return nothing have no result to check; they only have to come back.
  DrawSprite(nullptr);
  MoveSprite(nullptr, 1, 1);
  EXPECT_EQ(hvx_2d_map_tile_from_sheet(nullptr, 0, 0, 4, 4), nullptr);
  hvx_2d_map_sheet_free(nullptr);
}

TEST(Win32Sprites, MapTileLeavingItsSheetIsBlackOutside) {
  OpenScreen screen;
  TempImage file("hvx_sheet.bmp", bmp_bytes(halves(16, 16, 0xFF0000, 0x00FF00)));
  int32_t w = 0, h = 0;
  hvx_map_sheet* sheet = hvx_2d_map_sheet_load(file.path(), &w, &h);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 16);
  // Only the tile's top left 8 x 8 pixels lie on the sheet. Screen (102, 102) is sheet (10, 10),
  // in the green half; (112, 112) is sheet (20, 20), outside, and shows black instead of the blue
  // background.
  hvx_sprite* tile = hvx_2d_map_tile_from_sheet(sheet, 8, 8, 16, 16);
  ASSERT_NE(tile, nullptr);
  draw_frame(tile, 100, 100, rgb(0, 0, 255));
  EXPECT_TRUE(shows(102, 102, kGreen));
  EXPECT_TRUE(shows(112, 112, 0x000000));
  FreeSprite(tile);
  hvx_2d_map_sheet_free(sheet);
}

}  // namespace
