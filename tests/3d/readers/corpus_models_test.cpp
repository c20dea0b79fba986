// Every model of the corpus, read as the mesh loaders read it: counts and
// bounds as independent tools found them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3d/file_bytes.h"
#include "3d/model_3ds.h"
#include "3d/model_x.h"
#include "corpus_files.h"

namespace {

struct ModelCase {
  const char* file;
  bool x_text;
  size_t vertices, indices;
  float min[3], max[3];
};

constexpr ModelCase kModels[] = {
    {"cube_with_diffuse_texture.3DS", false, 32, 36,
     {-50.0f, 32.6177f, -30.5402f}, {0.0f, 82.6177f, 19.4598f}},
    {"test1.3ds", false, 288, 324, {-10.3432f, -0.1942f, -10.1551f}, {9.8509f, 10.2303f, 10.2476f}},
    {"fels.3ds", false, 386, 2304, {-2.2219f, -3.0843f, -2.5647f}, {1.2829f, 0.1213f, 2.1169f}},
    {"test_cube_text.x", true, 24, 36, {-1, -1, -1}, {1, 1, 1}},
    {"kwxport_test_cubewithvcolors.x", true, 24, 36,
     {-0.4921f, 0.0f, -0.4921f}, {0.4921f, 0.9843f, 0.4921f}},
    {"BCN_Epileptic.X", true, 1170, 5898,
     {-0.3090f, -0.2438f, -0.0208f}, {0.2770f, 0.5407f, 0.2759f}},
};

bool read_model(const ModelCase& c, const std::vector<uint8_t>& bytes, hvx3d_model* model) {
  if (c.x_text)
    return hvx3d_read_x(reinterpret_cast<const char*>(bytes.data()), bytes.size(), model);
  return hvx3d_read_3ds(bytes.data(), bytes.size(), model);
}

TEST(CorpusModels, LoadWithTheCountsAndBoundsOfIndependentReaders) {
  for (const ModelCase& c : kModels) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(hvx3d_read_model_file(hvxtest::corpus_path(c.file).c_str(), nullptr, &bytes));
    hvx3d_model model;
    ASSERT_TRUE(read_model(c, bytes, &model));
    EXPECT_EQ(hvx3d_model_vertex_count(model), c.vertices);
    EXPECT_EQ(model.colours.size(), 3 * c.vertices);
    EXPECT_EQ(model.indices.size(), c.indices);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(model.min[axis], c.min[axis], 6e-5) << "axis " << axis;
      EXPECT_NEAR(model.max[axis], c.max[axis], 6e-5) << "axis " << axis;
    }
    for (uint32_t index : model.indices) ASSERT_LT(index, c.vertices);
  }
}

TEST(CorpusModels, GiveTheirLoaderColour) {
  for (const ModelCase& c : kModels) {
    SCOPED_TRACE(c.file);
    hvx3d_model model;
    ASSERT_TRUE(read_model(c, hvxtest::file_bytes(hvxtest::corpus_path(c.file)), &model));
    const hvx3d_rgb expected = c.x_text ? kHvx3dColourX : kHvx3dColour3ds;
    for (size_t at = 0; at < model.colours.size(); at += 3) {
      ASSERT_EQ(model.colours[at], expected.r);
      ASSERT_EQ(model.colours[at + 1], expected.g);
      ASSERT_EQ(model.colours[at + 2], expected.b);
    }
  }
}

}  // namespace
