// FLOODFILL fills exactly the 4-connected region of the seed's colour.
#include <gtest/gtest.h>

#include <cstring>
#include <queue>
#include <random>
#include <vector>

#include "support/gtk_canvas_window.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/draw/gtk_floodfill.h"
#include "screen2d/palette.h"

namespace {

using hvxtest::CanvasWindow;
using hvxtest::kWhite;

constexpr uint32_t kWall = 0x000000;
constexpr uint32_t kPaint = 0xFF0000;

// A raster of walls ('#') and floor ('.'), as an ARGB image surface.
class Raster {
 public:
  Raster(int width, int height, const std::vector<bool>& walls)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pixels_(surface_) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels_.row(y)[x] = 0xFF000000u | (walls[y * width + x] ? kWall : kWhite);
  }
  ~Raster() { cairo_surface_destroy(surface_); }

  const hvx_canvas_pixels& pixels() const { return pixels_; }

 private:
  cairo_surface_t* surface_;
  hvx_canvas_pixels pixels_;
};

// The region a plain breadth-first search finds.
std::vector<bool> reference_region(int width, int height, const std::vector<bool>& walls, int sx,
                                   int sy) {
  std::vector<bool> region(walls.size(), false);
  bool seed_wall = walls[sy * width + sx];
  std::queue<std::pair<int, int>> pending;
  pending.push({sx, sy});
  region[sy * width + sx] = true;
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  while (!pending.empty()) {
    auto [x, y] = pending.front();
    pending.pop();
    for (int d = 0; d < 4; ++d) {
      int nx = x + dx[d], ny = y + dy[d];
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
      int i = ny * width + nx;
      if (region[i] || walls[i] != seed_wall) continue;
      region[i] = true;
      pending.push({nx, ny});
    }
  }
  return region;
}

void expect_exact_region(int width, int height, const std::vector<bool>& walls, int sx, int sy) {
  Raster raster(width, height, walls);
  hvx_flood_fill(raster.pixels(), sx, sy, kPaint);
  std::vector<bool> expected = reference_region(width, height, walls, sx, sy);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t was = 0xFF000000u | (walls[y * width + x] ? kWall : kWhite);
      uint32_t want = expected[y * width + x] ? (0xFF000000u | kPaint) : was;
      ASSERT_EQ(raster.pixels().row(y)[x], want) << "at " << x << "," << y;
    }
}

std::vector<bool> parse(const std::vector<const char*>& rows) {
  std::vector<bool> walls;
  for (const char* row : rows)
    for (const char* c = row; *c; ++c) walls.push_back(*c == '#');
  return walls;
}

struct Fixture {
  const char* name;
  std::vector<const char*> rows;
  int sx, sy;
};

const Fixture kFixtures[] = {
    {"diagonal_neighbours_are_not_connected",
     {"..#.....", "..#.....", "##......", "........"}, 0, 0},
    {"spiral_reaches_the_centre",
     {"..........", ".########.", ".#......#.", ".#.####.#.", ".#.#..#.#.", ".#.#.##.#.",
      ".#.#....#.", ".#.######.", ".#........", ".#########"}, 0, 0},
    {"closed_box_keeps_the_outside", {"......", ".####.", ".#..#.", ".####.", "......"}, 2, 2},
    {"box_with_a_gap_leaks", {"......", ".##.#.", ".#..#.", ".####.", "......"}, 2, 2},
    {"overhangs_left_and_right_are_found",
     {"#......#", "##.##.##", "........", "#.####.#", "#......#"}, 2, 2},
    {"seed_on_a_wall_fills_the_wall", {"#..#", "####", "#..#"}, 0, 0},
    {"single_pixel", {"#.#", "###"}, 1, 0},
};

class FloodRegion : public testing::TestWithParam<Fixture> {};

TEST_P(FloodRegion, MatchesTheFourConnectedRegion) {
  const Fixture& f = GetParam();
  int width = static_cast<int>(std::strlen(f.rows[0]));
  int height = static_cast<int>(f.rows.size());
  expect_exact_region(width, height, parse(f.rows), f.sx, f.sy);
}

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

INSTANTIATE_TEST_SUITE_P(Canvas, FloodRegion, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                           return std::string(info.param.name);
                         });

// Mazes of every density, seeded everywhere the walls allow.
TEST(FloodRegionRandom, MatchesTheReferenceOnRandomWalls) {
  std::mt19937 random(12345);
  for (int round = 0; round < 60; ++round) {
    int width = 1 + static_cast<int>(random() % 40), height = 1 + static_cast<int>(random() % 40);
    double density = (round % 6) / 6.0;
    std::bernoulli_distribution wall(density);
    std::vector<bool> walls(width * height);
    for (size_t i = 0; i < walls.size(); ++i) walls[i] = wall(random);
    int sx = static_cast<int>(random() % width), sy = static_cast<int>(random() % height);
    SCOPED_TRACE(testing::Message() << "round " << round);
    expect_exact_region(width, height, walls, sx, sy);
  }
}

// A whole large canvas of one colour: the working set grows as it must.
TEST(FloodRegionRandom, FillsAWholeLargeRaster) {
  const int width = 3000, height = 2000;
  std::vector<bool> comb(width * height, false);
  for (int x = 1; x < width; x += 2)  // vertical teeth joined along the top row
    for (int y = 1; y < height; ++y) comb[y * width + x] = true;
  expect_exact_region(width, height, comb, 0, height - 1);
}

class CanvasFlood : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.show());
    // A 1-pixel black box from (20,20) to (80,60), drawn as exact fills.
    box(20, 20, 61, 1);
    box(20, 60, 61, 1);
    box(20, 20, 1, 41);
    box(80, 20, 1, 41);
  }
  void box(int x, int y, int w, int h) { hvx_rect(window.handle, x, y, w, h, -1, kWall); }

  std::vector<uint32_t> snapshot() {
    cairo_surface_t* canvas = hvx_gtk_canvas_current(window.toplevel());
    hvx_canvas_pixels pixels(canvas);
    std::vector<uint32_t> copy;
    for (int y = 0; y < pixels.height; ++y)
      copy.insert(copy.end(), pixels.row(y), pixels.row(y) + pixels.width);
    return copy;
  }

  CanvasWindow window;
};

TEST_F(CanvasFlood, ClosedOutlineKeepsTheFillInside) {
  FLOODFILL(window.handle, 50, 40, RGB(255, 0, 0));
  EXPECT_EQ(GETPIXEL(window.handle, 21, 21), kPaint);
  EXPECT_EQ(GETPIXEL(window.handle, 79, 59), kPaint);
  EXPECT_EQ(GETPIXEL(window.handle, 20, 40), kWall);
  EXPECT_EQ(GETPIXEL(window.handle, 10, 10), kWhite);
  EXPECT_EQ(GETPIXEL(window.handle, 100, 40), kWhite);
  ASSERT_TRUE(window.area_ready());
  EXPECT_TRUE(window.screen_matches_canvas(50, 40));
  EXPECT_TRUE(window.screen_matches_canvas(10, 10));
}

TEST_F(CanvasFlood, OutlineWithAGapLetsTheFillOut) {
  hvx_rect(window.handle, 50, 60, 1, 1, -1, kWhite);  // the gap
  FLOODFILL(window.handle, 50, 40, RGB(255, 0, 0));
  EXPECT_EQ(GETPIXEL(window.handle, 50, 40), kPaint);
  EXPECT_EQ(GETPIXEL(window.handle, 10, 10), kPaint);
  EXPECT_EQ(GETPIXEL(window.handle, 239, 199), kPaint);
  EXPECT_EQ(GETPIXEL(window.handle, 20, 40), kWall);
  ASSERT_TRUE(window.area_ready());
  EXPECT_TRUE(window.screen_matches_canvas(10, 10));
}

TEST_F(CanvasFlood, TheSeedsOwnColourChangesNothing) {
  std::vector<uint32_t> before = snapshot();
  FLOODFILL(window.handle, 50, 40, kWhite);
  FLOODFILL(window.handle, 20, 20, kWall);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CanvasFlood, SeedOutsideTheCanvasChangesNothing) {
  std::vector<uint32_t> before = snapshot();
  FLOODFILL(window.handle, -1, 40, RGB(255, 0, 0));
  FLOODFILL(window.handle, 50, 100000, RGB(255, 0, 0));
  EXPECT_EQ(snapshot(), before);
}

// A palette reference whose low bytes equal the seed's colour: the fill
// uses the palette entry, and ends.
TEST_F(CanvasFlood, PaletteReferenceIsResolvedAndTheFillEnds) {
  hvx_2d_palette[0xFF] = 0x00FF00;
  FLOODFILL(window.handle, 50, 40, 0x01FFFFFF);
  EXPECT_EQ(GETPIXEL(window.handle, 50, 40), 0x00FF00u);
  EXPECT_EQ(GETPIXEL(window.handle, 10, 10), kWhite);
}

TEST_F(CanvasFlood, TopByteOtherThanThePaletteBitIsIgnored) {
  FLOODFILL(window.handle, 50, 40, 0x80FFFFFF);
  EXPECT_EQ(GETPIXEL(window.handle, 50, 40), kWhite);
  FLOODFILL(window.handle, 50, 40, 0x800000FF);
  EXPECT_EQ(GETPIXEL(window.handle, 50, 40), 0x0000FFu);
}

}  // namespace
