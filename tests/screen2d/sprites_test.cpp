// Sprites from PNG and BMP files the test writes: frame sizes and cutting,
// the clamps, the mask colour, box collision, tiles, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <halvex.h>

#include "image_files.h"
#include "screen2d/gtk/gtk_sprite.h"

namespace {

using hvxtest::screen2d::columns_image;
using hvxtest::screen2d::ImageFile;

// Loads sprites from image files built of coloured columns, or creates them blank, and checks the
// pixels of the current image with rgb_at and alpha_at. SpriteFrame cuts a frame out of the
// source, so a pixel check depends on the last frame chosen and on any mask set before. The size
// of the current image and the frame size of the sprite are separate values, and several tests
// rely on the difference. The remaining tests cover collision boxes, drawing into a sprite, map
// tiles and rejected input.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

// The current image's pixel as 0x00RRGGBB, and its alpha.
uint32_t rgb_at(hvx_sprite* sprite, int x, int y) {
  // The step per pixel is 3 bytes without alpha and 4 with it, so it is asked from the image. The
  // BMP cases here start with 3.
  const guint8* p = static_cast<const guint8*>(GetSpritePointer(sprite)) + y * GetSpritePitch(sprite) +
                    x * gdk_pixbuf_get_n_channels(sprite->image);
  return (p[0] << 16) | (p[1] << 8) | p[2];
}

int alpha_at(hvx_sprite* sprite, int x, int y) {
  // An image without an alpha channel counts as opaque. With one, a pixel has 4 bytes and alpha is
  // the last.
  if (!gdk_pixbuf_get_has_alpha(sprite->image)) return 255;
  return static_cast<const guint8*>(GetSpritePointer(sprite))[y * GetSpritePitch(sprite) + x * 4 + 3];
}

// Size of the image as cut, which can be smaller than GetSpriteWidth: 10 against 25 for a frame
// that reaches the right edge.
int image_width(hvx_sprite* sprite) { return gdk_pixbuf_get_width(sprite->image); }
int image_height(hvx_sprite* sprite) { return gdk_pixbuf_get_height(sprite->image); }

struct FormatCase {
  const char* type;
  bool alpha;
};

class SpriteFiles : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SpriteFiles, FramesAreCutSideBySideAndClamped) {
  ImageFile file(columns_image({kRed, kGreen, kBlue}, 32, 32, GetParam().alpha), GetParam().type);
  // Width and height 0 derive the frame size from the file: 96 / 3 = 32 wide and the full 32 high.
  // Frame 7 then becomes the last frame, 2, and -1 becomes 0.
  hvx_sprite* sprite = LoadSprite(file.path(), 0, 0, 3);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(GetSpriteWidth(sprite), 32);
  EXPECT_EQ(GetSpriteHeight(sprite), 32);
  EXPECT_EQ(rgb_at(sprite, 5, 5), kRed);
  SpriteFrame(sprite, 1);
  EXPECT_EQ(rgb_at(sprite, 5, 5), kGreen);
  SpriteFrame(sprite, 7);
  EXPECT_EQ(rgb_at(sprite, 5, 5), kBlue);
  SpriteFrame(sprite, -1);
  EXPECT_EQ(rgb_at(sprite, 5, 5), kRed);
  FreeSprite(sprite);
}

// The two formats give one source with alpha and one without, so both pixel layouts go through the
// cutting.
INSTANTIATE_TEST_SUITE_P(Formats, SpriteFiles,
                         ::testing::Values(FormatCase{"png", true}, FormatCase{"bmp", false}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(SpriteFrames, ANarrowLastFrameIsCutAtTheRightEdgeWithoutMovingLaterCuts) {
  ImageFile file(columns_image({kRed, kGreen, kBlue}, 20, 16, true), "png");  // 60 wide
  hvx_sprite* sprite = LoadSprite(file.path(), 25, 40, 4);  // frames at 0, 25, 50 (10 wide), 75
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(image_height(sprite), 16);  // clamped to the source
  SpriteFrame(sprite, 2);
  EXPECT_EQ(image_width(sprite), 10);
  EXPECT_EQ(rgb_at(sprite, 0, 0), kBlue);
  SpriteFrame(sprite, 3);  // starts outside the source: the last one inside
  EXPECT_EQ(image_width(sprite), 10);
  EXPECT_EQ(rgb_at(sprite, 9, 0), kBlue);
  SpriteFrame(sprite, 1);  // still cut at 25, frame width kept
  EXPECT_EQ(image_width(sprite), 25);
  // Frame 1 covers source columns 25 to 49. Green fills 20 to 39 and blue starts at 40, so the
  // left edge is green and the right edge, column 49, is blue.
  EXPECT_EQ(rgb_at(sprite, 0, 0), kGreen);
  EXPECT_EQ(rgb_at(sprite, 24, 0), kBlue);
  EXPECT_EQ(GetSpriteWidth(sprite), 25);
  FreeSprite(sprite);
}

// A frame larger than the whole image keeps the size that is drawn, so
// collision uses no box beyond the pixels.
TEST(SpriteFrames, AFrameLargerThanTheImageIsStoredAtTheCutSize) {
  ImageFile file(columns_image({kRed, kGreen, kBlue}, 32, 32, true), "png");  // 96 x 32
  hvx_sprite* strip = LoadSprite(file.path(), 200, 64, 1);
  hvx_sprite* dot = CreateSprite(1, 1, 1);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(GetSpriteWidth(strip), 96);
  EXPECT_EQ(GetSpriteHeight(strip), 32);
  EXPECT_EQ(image_width(strip), 96);
  EXPECT_EQ(SpriteCollidedEx(strip, 0, 0, 0, dot, 95, 31), 1);
  EXPECT_EQ(SpriteCollidedEx(strip, 0, 0, 0, dot, 100, 10), 0);
  EXPECT_EQ(SpriteCollidedEx(strip, 0, 0, 0, dot, 10, 40), 0);
  SpriteFrame(strip, 1);
  EXPECT_EQ(GetSpriteWidth(strip), 96);
  FreeSprite(dot);
  FreeSprite(strip);
}

TEST(SpriteFrames, APointerIntoTheImageStaysValidOverFrameChangesAndMasks) {
  // A BMP without alpha is needed here, because the mask must then change the pixel format and so
  // force a new image.
  ImageFile file(columns_image({kRed, kMagenta}, 8, 8, false), "bmp");
  hvx_sprite* sprite = LoadSprite(file.path(), 8, 8, 2);
  ASSERT_NE(sprite, nullptr);
  auto* kept = static_cast<guint8*>(GetSpritePointer(sprite));
  SpriteFrame(sprite, 1);
  EXPECT_EQ(GetSpritePointer(sprite), kept);  // same size and format: cut into the same image
  SpriteMaskColor(sprite, kMagenta);           // now with alpha: a new image, the old one kept
  kept[0] = 1;                                 // still the program's memory (ASan would object)
  EXPECT_EQ(alpha_at(sprite, 0, 0), 0);
  // The mask also holds for frames cut later: red doesn't match magenta and stays opaque.
  SpriteFrame(sprite, 0);
  EXPECT_EQ(alpha_at(sprite, 0, 0), 255);
  FreeSprite(sprite);
}

TEST(SpriteMask, MaskedColourBecomesTransparentAndTheFrameStays) {
  ImageFile file(columns_image({kMagenta, kGreen}, 10, 10, false), "bmp");
  hvx_sprite* sprite = LoadSprite(file.path(), 10, 10, 2);
  SpriteFrame(sprite, 1);
  // Frame 1 is the green one. Had the call gone back to frame 0, the magenta there would be opaque
  // and the next check would fail.
  EXPECT_EQ(SpriteMaskColor(sprite, RGB(0, 255, 0)), sprite);
  EXPECT_EQ(alpha_at(sprite, 3, 3), 0);
  SpriteFrame(sprite, 0);
  EXPECT_EQ(alpha_at(sprite, 3, 3), 255);
  FreeSprite(sprite);
}

TEST(SpriteTarget, EllipseDrawsIntoTheSelectedSpriteAndFillZeroIsOnlyTheRing) {
  // The odd size puts (10, 10) exactly in the middle and (0, 10) on the leftmost point of the
  // ring.
  hvx_sprite* sprite = CreateSprite(21, 21, 1);
  SpriteToBuffer(sprite);
  EXPECT_EQ(SpriteBuffer, 1);
  // With a sprite as target the colour is in its byte order: 0xFF563412 lies in little-endian
  // memory as 12 34 56 FF, that is R, G, B, A. Without a target red and blue keep their places.
  EXPECT_EQ(RGBToScreen(0x123456), 0xFF563412u);
  ELLIPSE(1, 0, 0, 21, 21, kRed, 0);
  EXPECT_EQ(alpha_at(sprite, 10, 10), 0);  // not filled
  EXPECT_EQ(rgb_at(sprite, 0, 10), kRed);  // on the ring
  // The image lies deep inside this box, so (10, 10) gets the fill colour, and drawing must not
  // write outside the 21 x 21 pixels.
  ELLIPSE(1, -1000000, -1000000, 2000000, 2000000, kGreen, kBlue);  // box clipped to the image
  EXPECT_EQ(rgb_at(sprite, 10, 10), kBlue);
  FreeSprite(sprite);  // also drops the target
  EXPECT_EQ(RGBToScreen(0x123456), 0xFF123456u);
  ELLIPSE(1, 0, 0, 5, 5, kRed, kRed);  // no target, no screen: nothing
}

TEST(SpriteTiles, ATileKeepsItsSizeAndIsBlackOutsideTheSheet) {
  ImageFile file(columns_image({kRed, kGreen}, 16, 16, true), "png");
  int32_t width = -1, height = -1;
  hvx_map_sheet* sheet = hvx_2d_map_sheet_load(file.path(), &width, &height);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(width, 32);
  EXPECT_EQ(height, 16);
  // The tile starts at (24, 8) in a 32 x 16 sheet, so its top-left 8 x 8 pixels come from the
  // green half. Pixel (15, 15) would be (39, 23) in the sheet, which is outside, and is black.
  hvx_sprite* tile = hvx_2d_map_tile_from_sheet(sheet, 24, 8, 16, 16);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(image_width(tile), 16);
  // A tile has an image but no frame width, so the sprite getter gives 0.
  EXPECT_EQ(GetSpriteWidth(tile), 0);
  EXPECT_EQ(rgb_at(tile, 0, 0), kGreen);
  EXPECT_EQ(rgb_at(tile, 15, 15), 0u);
  hvx_sprite* outside = hvx_2d_map_tile_from_sheet(sheet, 1000, 1000, 4, 4);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(rgb_at(outside, 0, 0), 0u);
  // A position outside the sheet still gives a tile; a width of 0 gives none.
  EXPECT_EQ(hvx_2d_map_tile_from_sheet(sheet, 0, 0, 0, 4), nullptr);
  FreeSprite(tile);
  FreeSprite(outside);
  hvx_2d_map_sheet_free(sheet);
}

TEST(SpriteBadInput, NullsMissingFilesAndImpossibleSizesGiveNeutralResults) {
  ImageFile empty{std::string()};
  // A valid 8-byte PNG signature followed by junk, so the file looks like a PNG but can't be
  // decoded. The length 17 includes the terminating zero.
  ImageFile corrupt(std::string("\x89PNG\r\n\x1a\n garbage", 17));
  EXPECT_EQ(LoadSprite(nullptr, 0, 0, 1), nullptr);
  EXPECT_EQ(LoadSprite("/nonexistent/sprite.png", 0, 0, 1), nullptr);
  EXPECT_EQ(LoadSprite(empty.path(), 0, 0, 1), nullptr);
  EXPECT_EQ(LoadSprite(corrupt.path(), 0, 0, 1), nullptr);
  EXPECT_EQ(CreateSprite(0x7FFFFFFF, 0x7FFFFFFF, 4), nullptr);
  // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. The size check therefore needs wider
  // arithmetic or a limit.
  EXPECT_EQ(CreateSprite(65536, 65536, 2), nullptr);
  // Preset to 7 so that the 0 below shows the failed load wrote to it.
  int32_t w = 7, h = 7;
  EXPECT_EQ(hvx_2d_map_sheet_load(nullptr, &w, &h), nullptr);
  EXPECT_EQ(w, 0);
  FreeSprite(nullptr);
  SpriteFrame(nullptr, 3);
  DrawSprite(nullptr);
  EXPECT_EQ(SpriteCollided(nullptr, nullptr), 0);
  EXPECT_EQ(GetSpritePointer(nullptr), nullptr);
  EXPECT_EQ(GetSpriteVelX(nullptr), 0.0);
  hvx_2d_map_sheet_free(nullptr);
  EXPECT_EQ(hvx_2d_map_tile_from_sheet(nullptr, 0, 0, 4, 4), nullptr);
  // Sizes and counts below 1 are raised to 1 instead of being refused, unlike the sizes that are
  // too large.
  hvx_sprite* defaults = CreateSprite(-5, 0, -1);
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(GetSpriteWidth(defaults), 1);
  EXPECT_EQ(GetSpriteVelY(defaults), 0.0);
  FreeSprite(defaults);
}

}  // namespace
