// BMP height and colour maps written in the test, the landscape grid made
// from them, and the terrain height under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "3d/readers/heightmap_bmp.h"
#include "3d/content/landscape_grid.h"

namespace {

using bytes = std::vector<uint8_t>;

// Writes the low `size` bytes of `v`, lowest first as BMP stores them: 54 in four bytes becomes
// 54, 0, 0, 0. It does not grow the buffer, so the place must already exist.
void put(bytes* out, size_t at, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) (*out)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 24-bit BMP whose row padding is filled with 0xEE. `rows` are top-down
// red, green, blue triples.
bytes bmp(int32_t width, int32_t height, const std::vector<std::vector<uint8_t>>& rows,
          uint32_t offset = 54, int bits = 24) {
  // BMP rows are padded to a multiple of four bytes: a width of 3 has 9 bytes of pixels and a
  // stride of 12.
  const size_t stride = (3 * static_cast<size_t>(std::abs(width)) + 3) & ~size_t{3};
  // Header fields not set below also stay 0xEE, so a successful read shows that the reader does
  // not depend on them.
  bytes out(offset + stride * rows.size(), 0xEE);
  out[0] = 'B';
  out[1] = 'M';
  put(&out, 10, offset, 4);
  put(&out, 18, static_cast<uint32_t>(width), 4);
  put(&out, 22, static_cast<uint32_t>(height), 4);
  put(&out, 28, static_cast<uint32_t>(bits), 2);
  for (size_t r = 0; r < rows.size(); ++r) {
    // The file holds the bottom row first, so the first row of `rows` goes last. The loop below
    // also turns red, green, blue into the stored blue, green, red.
    uint8_t* row = out.data() + offset + stride * (rows.size() - 1 - r);
    for (size_t i = 0; i + 2 < rows[r].size(); i += 3) {
      row[i] = rows[r][i + 2];
      row[i + 1] = rows[r][i + 1];
      row[i + 2] = rows[r][i];
    }
  }
  return out;
}

const std::vector<std::vector<uint8_t>> kThreeByTwo = {
    {255, 255, 255, 0, 0, 0, 255, 0, 0},  // white, black, red
    {0, 255, 0, 0, 0, 255, 10, 20, 30}};

// Owns the decoded picture and frees it at the end. The size starts at -1 so that a refusal can be
// seen to leave it alone. view() only lends the pointer, so it must not outlive the map.
struct map {
  uint8_t* rgb = nullptr;
  int32_t width = -1, height = -1;
  explicit map(const bytes& file) {
    rgb = hvx3d_read_bmp_rgb(file.data(), file.size(), &width, &height);
  }
  ~map() { std::free(rgb); }
  hvx3d_map view() const { return {rgb, width, height}; }
};

TEST(BmpMap, ReadsPaddedBottomUpRowsTopRowFirst) {
  // Offset 60 leaves a gap after the 54-byte header, so the reader must take the start of the
  // pixels from the file.
  map m(bmp(3, 2, kThreeByTwo, 60));
  ASSERT_NE(m.rgb, nullptr);
  EXPECT_EQ(m.width, 3);
  EXPECT_EQ(m.height, 2);
  // 18 bytes are two rows of three pixels; any 0xEE here would be padding that slipped through.
  EXPECT_EQ(std::vector<int>(m.rgb, m.rgb + 18),
            (std::vector<int>{255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}));
}

TEST(BmpMap, RefusesOtherPicturesAndMapsShortOfTheirRows) {
  bytes short_rows = bmp(3, 2, kThreeByTwo);
  // The full file is 54 + 2 x 12 = 78 bytes, so 77 must already be refused.
  short_rows.pop_back();  // the padding of the last row counts
  bytes no_magic = bmp(3, 2, kThreeByTwo);
  no_magic[1] = 'A';
  bytes offset_past_end = bmp(3, 2, kThreeByTwo);
  // In 32 bits this offset plus the 24 bytes of rows would wrap round to 8 and seem to fit, so the
  // case covers the overflow as well as the size.
  put(&offset_past_end, 10, 0xFFFFFFF0u, 4);
  bytes header_only = bmp(3, 2, kThreeByTwo);
  header_only.resize(54);
  struct {
    const char* name;
    bytes file;
  } cases[] = {
      {"1 wide", bmp(1, 2, {{1, 2, 3}, {4, 5, 6}})},
      {"negative height (top-down)", bmp(3, -2, kThreeByTwo)},
      {"1025 wide", bmp(1025, 2, {std::vector<uint8_t>(3 * 1025), std::vector<uint8_t>(3 * 1025)})},
      {"32-bit", bmp(3, 2, kThreeByTwo, 54, 32)},
      {"offset inside the header", bmp(3, 2, kThreeByTwo, 50)},
      {"short of its rows", short_rows},
      {"offset past the end", offset_past_end},
      {"not BM", no_magic},
      {"header only", header_only},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    map m(c.file);
    EXPECT_EQ(m.rgb, nullptr);
    EXPECT_EQ(m.width, -1);
  }
}

TEST(Landscape, AThreeByTwoMapMakesSixVerticesAndFourTriangles) {
  map heights(bmp(3, 2, kThreeByTwo));
  hvx3d_model land;
  // Columns are 2 apart along x, rows 3 apart along z, and heights run from 0 to 10.
  ASSERT_TRUE(hvx3d_build_landscape(heights.view(), {nullptr, 0, 0}, {2, 3, 10}, &land));
  EXPECT_EQ(hvx3d_model_vertex_count(land), 6u);
  // Each cell gives two triangles that share a diagonal: the first cell, with corners 0, 1, 3 and
  // 4, gives 0, 3, 1 and 1, 3, 4.
  EXPECT_EQ(land.indices, (std::vector<uint32_t>{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}));
  // White at height 10; red at 0.299 x 10; column 2 of row 1 at (4, y, 3).
  EXPECT_FLOAT_EQ(land.positions[1], 10);
  EXPECT_FLOAT_EQ(land.positions[3 * 2 + 1], 2.99f);
  EXPECT_FLOAT_EQ(land.positions[3 * 5], 4);
  EXPECT_FLOAT_EQ(land.positions[3 * 5 + 2], 3);
  // Landscape colour from the height: white (0.6, 0.65, 0.25), black (0.35, 0.45, 0.25).
  EXPECT_FLOAT_EQ(land.colours[0], 0.6f);
  EXPECT_FLOAT_EQ(land.colours[1], 0.65f);
  EXPECT_FLOAT_EQ(land.colours[3], 0.35f);
  EXPECT_EQ(land.max[1], 10);
}

TEST(Landscape, TakesColoursOnlyFromAColourMapOfTheSameSize) {
  map heights(bmp(3, 2, kThreeByTwo));
  // The second pixel tests the conversion from bytes: 51, 102 and 153 over 255 are 0.2, 0.4 and
  // 0.6.
  map same(bmp(3, 2, {{0, 0, 0, 51, 102, 153, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}}));
  map taller(bmp(3, 3, {{0, 0, 0, 51, 102, 153, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0, 0, 0, 0}}));
  hvx3d_model land;
  ASSERT_TRUE(hvx3d_build_landscape(heights.view(), same.view(), {1, 1, 1}, &land));
  EXPECT_EQ(std::vector<float>(land.colours.begin() + 3, land.colours.begin() + 6),
            (std::vector<float>{0.2f, 0.4f, 0.6f}));
  ASSERT_TRUE(hvx3d_build_landscape(heights.view(), taller.view(), {1, 1, 1}, &land));
  // The taller map is ignored without failing the build. Vertex 1 is black in the height map, so
  // it gets the height colour's 0.35 again.
  EXPECT_FLOAT_EQ(land.colours[3], 0.35f);
}

TEST(Landscape, HeightUnderAPointIsBilinearInsideTheGrid) {
  map heights(bmp(3, 2, kThreeByTwo));
  hvx3d_model land;
  // With a spacing of 1, the x and z asked for below are also column and row numbers.
  ASSERT_TRUE(hvx3d_build_landscape(heights.view(), {nullptr, 0, 0}, {1, 1, 10}, &land));
  const auto y = [&](int r, int c) { return land.positions[3 * (r * 3 + c) + 1]; };
  float h = -1;
  ASSERT_TRUE(hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), 3, 2, 0, 0, &h));
  EXPECT_FLOAT_EQ(h, 10);
  ASSERT_TRUE(hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), 3, 2, 0.5f, 0.5f, &h));
  // The middle of a cell weighs its corners equally: white 10, black 0, green 5.87 and blue 1.14
  // average 4.2525.
  EXPECT_FLOAT_EQ(h, (y(0, 0) + y(0, 1) + y(1, 0) + y(1, 1)) / 4);
  ASSERT_TRUE(hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), 3, 2, 1.25f, 0, &h));
  // A quarter of the way from column 1 at height 0 to column 2 at 2.99 gives 0.7475.
  EXPECT_FLOAT_EQ(h, 0.75f * y(0, 1) + 0.25f * y(0, 2));
  // The far edges are outside: x 2 and z 1 lie on the last column and row, with no cell beyond to
  // interpolate in. NaN and infinity are refused too.
  for (auto [u, v] : {std::pair{-0.01f, 0.0f}, {0.0f, -0.01f}, {2.0f, 0.0f}, {0.0f, 1.0f},
                      {NAN, 0.0f}, {0.0f, NAN}, {INFINITY, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << u << ", " << v);
    EXPECT_FALSE(hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), 3, 2, u, v, &h));
  }
  EXPECT_FALSE(hvx3d_landscape_height(land.positions.data(), hvx3d_model_vertex_count(land), 4, 2, 0, 0, &h));  // more grid than vertices
}

}  // namespace
