// Every texture and map of the corpus: pixels as independent decoders show
// them, refusals where the formats are not read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "3d/readers/heightmap_bmp.h"
#include "3d/content/landscape_grid.h"
#include "3d/readers/texture_file.h"
#include "corpus_files.h"

namespace {

// Coordinates count from the top left. The alpha is checked too, and is 255 in every row of the
// table.
struct Pixel {
  int32_t x, y;
  uint8_t rgba[4];
};

struct TextureCase {
  const char* file;
  int32_t width, height;
  std::vector<Pixel> pixels;
};

const TextureCase kTextures[] = {
    {"dxt1-rgb-4bbp-noalpha_MipMaps-1.dds", 256, 256,
     {{0, 0, {0, 107, 255, 255}}, {0, 255, {0, 53, 125, 255}}, {255, 255, {255, 255, 255, 255}},
      {40, 72, {0, 0, 0, 255}}, {0, 152, {0, 80, 189, 255}}, {104, 255, {0, 26, 62, 255}}}},
    {"dxt1.dds", 3, 2,
     {{0, 0, {222, 174, 180, 255}}, {1, 0, {205, 255, 115, 255}}, {2, 0, {222, 174, 180, 255}},
      {0, 1, {205, 255, 115, 255}}, {1, 1, {222, 174, 180, 255}}, {2, 1, {205, 255, 115, 255}}}},
    {"bgrx8unorm.dds", 3, 2,
     {{0, 0, {222, 173, 181, 255}}, {1, 0, {202, 254, 119, 255}}, {2, 0, {222, 173, 181, 255}},
      {0, 1, {202, 254, 119, 255}}, {1, 1, {222, 173, 181, 255}}, {2, 1, {202, 254, 119, 255}}}},
    {"200x32_rgb_bl_raw.tga", 200, 32,
     {{0, 0, {9, 41, 4, 255}}, {0, 31, {8, 49, 3, 255}}, {168, 3, {164, 254, 245, 255}},
      {62, 31, {240, 132, 42, 255}}, {125, 19, {125, 77, 185, 255}},
      {181, 0, {104, 221, 71, 255}}}},
    {"tga_id_field.tga", 100, 100,
     {{0, 0, {255, 255, 255, 255}}, {0, 99, {255, 255, 255, 255}}, {37, 40, {0, 0, 0, 255}},
      {46, 40, {102, 102, 102, 255}}, {34, 40, {163, 163, 163, 255}},
      {43, 37, {212, 212, 212, 255}}}},
};

TEST(CorpusTextures, DecodeToThePixelsOfIndependentDecoders) {
  for (const TextureCase& c : kTextures) {
    SCOPED_TRACE(c.file);
    int32_t width = 0, height = 0;
    // The decoder returns a buffer that the caller owns and releases with std::free, and writes
    // the size through the two pointers.
    uint8_t* image =
        hvx3d_decode_texture_file(hvxtest::corpus_path(c.file).c_str(), &width, &height);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    for (const Pixel& p : c.pixels) {
      // Four bytes a pixel and no padding between rows: in the 3 by 2 texture, (2, 1) starts at
      // byte 4 x (1 x 3 + 2) = 20.
      const uint8_t* at = image + 4 * (static_cast<size_t>(p.y) * width + p.x);
      // Compared as ints, so that a failure prints the four channels as numbers and not as
      // characters.
      EXPECT_EQ(std::vector<int>(at, at + 4), std::vector<int>(p.rgba, p.rgba + 4))
          << "at (" << p.x << ", " << p.y << ")";
    }
    std::free(image);
  }
}

TEST(CorpusTextures, RefuseExtendedHeadersRunLengthAnd32BitTga) {
  for (const char* file : {"bc1.dds", "200x32_rgb_bl_rle.tga", "200x32_rgba_tl_raw.tga"}) {
    SCOPED_TRACE(file);
    // -7 is no possible size, so finding it afterwards shows that a refusal leaves both outputs
    // untouched.
    int32_t width = -7, height = -7;
    EXPECT_EQ(hvx3d_decode_texture_file(hvxtest::corpus_path(file).c_str(), &width, &height),
              nullptr);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
  }
}

// `height` is the y expected at the matching vertex, from the weighted brightness of the colour
// times the scale 10. For (142, 255, 255) that is (0.299 x 142 + 0.587 x 255 + 0.114 x 255) / 255
// x 10 = 8.675.
struct MapPoint {
  int32_t x, y;
  uint8_t rgb[3];
  float height;
};

// `indices` is six for each grid cell, two triangles of three: 127 by 64 points make 126 x 63
// cells, and so 47628 indices.
struct MapCase {
  const char* file;
  int32_t width, height;
  size_t indices;
  std::vector<MapPoint> points;
};

// Shared by the 24-bit and the palette file, which must decode to the same colours at these
// points.
const std::vector<MapPoint> kRgb24Points = {
    {0, 0, {255, 0, 0}, 2.9900f},     {0, 63, {0, 0, 0}, 0.0f},
    {31, 28, {142, 255, 255}, 8.6750f}, {35, 0, {25, 255, 25}, 6.2749f},
    {67, 0, {25, 25, 255}, 2.0086f},  {63, 50, {255, 53, 255}, 5.3500f}};

const MapCase kMaps[] = {
    {"rgb24.bmp", 127, 64, 47628, kRgb24Points},
    {"rgb24pal.bmp", 127, 64, 47628, kRgb24Points},
    {"fakeamp.bmp", 300, 200, 357006,
     {{0, 0, {0, 0, 0}, 0.0f}, {0, 199, {0, 0, 0}, 0.0f}, {18, 12, {255, 255, 255}, 10.0f},
      {93, 25, {128, 128, 128}, 5.0196f}, {234, 18, {64, 64, 64}, 2.5098f},
      {46, 43, {191, 191, 191}, 7.4902f}}},
};

TEST(CorpusMaps, ReadAsPicturesAndLandscapes) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> bytes = hvxtest::file_bytes(hvxtest::corpus_path(c.file));
    int32_t width = 0, height = 0;
    uint8_t* rgb = hvx3d_read_bmp_rgb(bytes.data(), bytes.size(), &width, &height);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(width, c.width);
    ASSERT_EQ(height, c.height);
    hvx3d_model land;
    // The picture is lent to the builder as the height map. The null map means no colours are
    // supplied, and the 10 in the scale puts white at height 10.
    ASSERT_TRUE(hvx3d_build_landscape({rgb, width, height}, {nullptr, 0, 0}, {1, 1, 10}, &land));
    EXPECT_EQ(hvx3d_model_vertex_count(land), static_cast<size_t>(c.width) * c.height);
    EXPECT_EQ(land.indices.size(), c.indices);
    for (const MapPoint& p : c.points) {
      SCOPED_TRACE(testing::Message() << "at (" << p.x << ", " << p.y << ")");
      const uint8_t* at = rgb + 3 * (static_cast<size_t>(p.y) * width + p.x);
      EXPECT_EQ(std::vector<int>(at, at + 3), std::vector<int>(p.rgb, p.rgb + 3));
      const size_t vertex = static_cast<size_t>(p.y) * width + p.x;
      // Vertices follow the pixels row by row with three floats each, so + 1 picks the y.
      EXPECT_NEAR(land.positions[3 * vertex + 1], p.height, 6e-5);
    }
    // Freed only here, because the loop above still reads the picture.
    std::free(rgb);
  }
}

TEST(CorpusMaps, RefuseAPictureClaimingMillionsOfPixels) {
  const std::vector<uint8_t> bytes = hvxtest::file_bytes(hvxtest::corpus_path("reallybig.bmp"));
  // A missing file would also give no bytes, and the reader would then refuse it for the wrong
  // reason.
  ASSERT_FALSE(bytes.empty());
  int32_t width = -7, height = -7;
  EXPECT_EQ(hvx3d_read_bmp_rgb(bytes.data(), bytes.size(), &width, &height), nullptr);
  EXPECT_EQ(width, -7);
}

}  // namespace
