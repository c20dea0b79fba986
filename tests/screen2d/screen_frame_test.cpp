// Frames as the screen shows them after FLIP: the primitives in their order,
// what lives for one frame and what stays, the list capacities and colour
// depth.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "screen_session.h"

namespace {

using namespace hvxtest::screen2d;

// Draws through the screen API, presents with FLIP and compares single pixels read back from the X
// server, or looks at the records waiting in the screen's building frame. Tests that present a
// frame call flip_marked, which returns once a marker pixel is visible, so the pixels read
// afterwards belong to that frame. The list test is the exception and waits for its own blue
// corner. FILLSCREEN comes before the drawing, because it also removes rectangles drawn earlier.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

struct PixelCase {
  const char* name;
  // Runs inside the test, after the screen is open, so the table can hold cases that create
  // sprites.
  std::function<void()> draw;
  int x, y;
  uint32_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PixelCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class ScreenPrimitives : public ::testing::TestWithParam<PixelCase> {};

// The grey 0x202020 is what a pixel reads when nothing was drawn on it, and the blended cases
// compute with it. Changing it means changing their expected values.
TEST_P(ScreenPrimitives, ShowAfterFlip) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0x202020);
  GetParam().draw();
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(GetParam().x, GetParam().y), GetParam().expected);
}

hvx_sprite* solid_sprite(int w, int h, uint32_t colour, int alpha_byte = 255) {
  hvx_sprite* sprite = CreateSprite(w, h, 1);
  auto* pixels = static_cast<uint8_t*>(GetSpritePointer(sprite));
  int pitch = GetSpritePitch(sprite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are pitch bytes apart, which may exceed w * 4. The bytes lie in the order R, G, B, A,
      // so 0xFF0000 is stored as FF 00 00 FF.
      uint8_t* p = pixels + y * pitch + x * 4;
      p[0] = (colour >> 16) & 0xFF;
      p[1] = (colour >> 8) & 0xFF;
      p[2] = colour & 0xFF;
      p[3] = static_cast<uint8_t>(alpha_byte);
    }
  return sprite;
}

const PixelCase kPrimitives[] = {
    {"circle_outline", [] { CIRCLE(0, 100, 100, 30, kGreen, kRed); }, 130, 100, kRed},
    {"circle_over_rectangle", [] { DrawRect(90, 90, 20, 20, kBlue); CIRCLE(0, 100, 100, 30, kGreen, kRed); }, 100, 100, kGreen},
    {"ellipse_buffer_0_is_circle", [] { ELLIPSE(0, 80, 80, 40, 10, kRed, kGreen); }, 100, 100, kGreen},
    {"ellipse_other_buffer_draws_nothing", [] { ELLIPSE(5, 80, 80, 40, 40, kRed, kGreen); }, 100, 100, 0x202020},
    {"sprite_over_circle", [] { CIRCLE(0, 100, 100, 30, kGreen, kRed); DrawSpriteXY(solid_sprite(10, 10, kBlue), 95, 95); }, 100, 100, kBlue},
    {"sprite_rotated_quarter_turn",
     [] {
       hvx_sprite* bar = solid_sprite(40, 4, kWhite);
       SpriteAngle(bar, static_cast<float>(M_PI / 2));
       DrawSpriteXY(bar, 100, 100);  // centre (120, 102): upright it spans rows 82..121
     },
     120, 85, kWhite},
    {"sprite_half_alpha",
     [] {
       hvx_sprite* half = solid_sprite(10, 10, kWhite);
       SpriteAlpha(half, 128);
       DrawSpriteXY(half, 50, 50);
     },
     55, 55, 0x909090},
    {"shadow_of_mode_11",
     [] {
       hvx_sprite* s = solid_sprite(10, 10, kWhite);
       SpriteDrawMode(s, 11);
       SpriteShadowOffset(s, 20, 0);
       DrawSpriteXY(s, 50, 50);
     },
     75, 55, 0x6E6E6E},
};

INSTANTIATE_TEST_SUITE_P(Table, ScreenPrimitives, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFrame, OverlayKeepsItsFirst511Bytes) {
  ASSERT_TRUE(open_screen());
  std::string text(600, 'M');
  WriteText(0, 0, text.c_str());
  EXPECT_EQ(std::string(hvx_2d_screen().building.overlay.text).size(), 511u);
}

// Text placed at the ends of the int32 range lies off the screen; the line
// below its position is held there rather than wrapping.
TEST(ScreenFrame, OverlayAtTheEndsOfTheRangeShowsNothing) {
  ASSERT_TRUE(open_screen());
  auto screen_pixels = [] {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 60; ++y)
      for (int x = 1; x < 80; ++x) pixels.push_back(shown(x, y));
    return pixels;
  };
  FILLSCREEN(0);
  ASSERT_TRUE(flip_marked());
  const std::vector<uint32_t> without_text = screen_pixels();
  for (int32_t at : {INT32_MAX, INT32_MIN}) {
    FILLSCREEN(0);
    WriteText(at, at, "MMMM");
    ASSERT_TRUE(flip_marked());
    EXPECT_EQ(screen_pixels(), without_text) << "at " << at;
  }
}

TEST(ScreenFrame, SpritesLastOneFrameRectanglesUntilFillscreen) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0);
  hvx_sprite* sprite = CreateSprite(8, 8, 1);
  SpriteToBuffer(sprite);
  // Buffer 1 draws into the sprite selected by SpriteToBuffer, not onto the screen, so the
  // selection has to come first.
  ELLIPSE(1, 0, 0, 8, 8, kGreen, kGreen);
  SpriteToBuffer(nullptr);
  DrawRect(50, 50, 10, 10, kRed);
  DrawSpriteXY(sprite, 100, 100);
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(104, 104), kGreen);
  // Nothing is drawn again before this second flip except the marker. The sprite is therefore
  // gone, while the rectangle is still in its list.
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(104, 104), 0u);
  EXPECT_EQ(shown(55, 55), kRed);
  FILLSCREEN(0);
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(55, 55), 0u);
  FreeSprite(sprite);
}

TEST(ScreenFrame, FullListsDropFurtherRecords) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0);
  for (int i = 0; i < 16384; ++i) DrawRect(0, 0, 1, 1, kBlue);
  DrawRect(10, 10, 10, 10, kRed);  // the 16385th
  for (int i = 0; i < 512; ++i) CIRCLE(0, 0, 0, 0, kBlue, kBlue);
  CIRCLE(0, 100, 100, 10, kRed, kRed);  // the 513th
  hvx_sprite* sprite = solid_sprite(4, 4, kBlue);
  hvx_sprite* last = solid_sprite(4, 4, kRed);
  for (int i = 0; i < 256; ++i) DrawSpriteXY(sprite, 0, 0);
  DrawSpriteXY(last, 200, 200);
  const hvx_2d_gtk_screen& screen = hvx_2d_screen();
  EXPECT_EQ(screen.building.rects.count, 16384);
  EXPECT_EQ(screen.building.circles.count, 512);
  EXPECT_EQ(screen.building.sprites.count, 256);
  // flip_marked can't be used here: its marker is a rectangle, and the full list would drop it.
  // The blue pixel at (0, 0) signals the new frame instead.
  FLIP(0);
  ASSERT_TRUE(shows(0, 0, kBlue));
  EXPECT_EQ(shown(15, 15), 0u);
  EXPECT_EQ(shown(100, 100), 0u);
  EXPECT_EQ(shown(201, 201), 0u);
}

TEST(ScreenFrame, Colour200ReadsThePaletteOnlyAtDepth8) {
  ASSERT_TRUE(open_screen(8));
  FILLSCREEN(200);
  ASSERT_TRUE(flip_marked());
  // 200 is 0xC8. At depth 8 it selects a grey palette entry, at depth 32 it is the plain colour
  // 0x0000C8.
  EXPECT_EQ(shown(100, 100), 0xC8C8C8u);
  ASSERT_TRUE(open_screen(32));
  FILLSCREEN(200);
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(100, 100), 0x0000C8u);
  // 300 is 0x12C, of which the low byte 0x2C stays as the index below the marker bit 0x1000000.
  EXPECT_EQ(PALETTEINDEX(300), 0x100002Cu);
  SETPALETTECOLOR(256, kRed);
  SETPALETTECOLOR(7, kRed);
  // A PALETTEINDEX value reads the palette at depth 32 too, unlike a bare number.
  FILLSCREEN(PALETTEINDEX(7));
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(100, 100), kRed);
}

TEST(ScreenFrame, CircleRecordsAndThePumpCount) {
  ASSERT_TRUE(open_screen());
  FILLSCREEN(0);
  CIRCLE(0, 10, 10, -5, kRed, kRed);  // radius 0: kept, never drawn
  ELLIPSE(0, 20, 20, 1, 9, kRed, kGreen);
  ELLIPSE(0, 20, 20, 8, 8, 0xFFFFFFFFu, kGreen);
  const auto& circles = hvx_2d_screen().building.circles;
  ASSERT_EQ(circles.count, 3);
  EXPECT_EQ(circles.items[0].radius, 0);
  EXPECT_EQ(circles.items[1].radius, 1);
  // The centre row is 20 + 9 / 2 = 24. The radius is 1 although half of the width 1 rounds down to
  // 0.
  EXPECT_EQ(circles.items[1].cy, 24);
  EXPECT_EQ(circles.items[2].outline, 0u);  // -1 reads as 0
  // Values from 8 to 512 are taken, both ends included. Smaller, larger or non-numeric ones give
  // 128. The variable is read anew on each call, so it can change within one process.
  for (auto [value, count] : {std::pair{"4", 128}, {"600", 128}, {"8", 8}, {"512", 512}, {"x", 128}}) {
    setenv("HVX_2D_BTN1_PUMP", value, 1);
    EXPECT_EQ(hvx_2d_pump_count(), count) << value;
  }
}

}  // namespace
