// Every model of the corpus, read as the mesh loaders read it: counts and
// bounds as independent tools found them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3d/readers/file_bytes.h"
#include "3d/readers/model_3ds.h"
#include "3d/readers/model_x.h"
#include "corpus_files.h"
#include "corpus_models.h"

namespace {

using ModelCase = hvxtest::CorpusModel;
using hvxtest::kCorpusModels;

// Chooses the reader by x_text. Both get the bytes with their length, so the buffer needs no
// terminating zero, even for the text format.
bool read_model(const ModelCase& c, const std::vector<uint8_t>& bytes, hvx3d_model* model) {
  if (c.x_text)
    return hvx3d_read_x(reinterpret_cast<const char*>(bytes.data()), bytes.size(), model);
  return hvx3d_read_3ds(bytes.data(), bytes.size(), model);
}

TEST(CorpusModels, LoadWithTheCountsAndBoundsOfIndependentReaders) {
  for (const ModelCase& c : kCorpusModels) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(hvx3d_read_model_file(hvxtest::corpus_path(c.file).c_str(), nullptr, &bytes));
    hvx3d_model model;
    ASSERT_TRUE(read_model(c, bytes, &model));
    EXPECT_EQ(hvx3d_model_vertex_count(model), static_cast<size_t>(c.vertices));
    // Three floats a vertex, as each vertex carries its own red, green and blue.
    EXPECT_EQ(model.colours.size(), 3 * static_cast<size_t>(c.vertices));
    EXPECT_EQ(model.indices.size(), static_cast<size_t>(c.indices));
    for (int axis = 0; axis < 3; ++axis) {
      // The table is rounded to four decimals, an error of up to 5e-5; the rest of the tolerance
      // is for float precision.
      EXPECT_NEAR(model.min[axis], c.min[axis], 6e-5) << "axis " << axis;
      EXPECT_NEAR(model.max[axis], c.max[axis], 6e-5) << "axis " << axis;
    }
    // Stops at the first index out of range instead of reporting thousands. With the 386 vertices
    // of fels.3ds, 385 is the last one allowed.
    for (uint32_t index : model.indices) ASSERT_LT(index, static_cast<uint32_t>(c.vertices));
  }
}

TEST(CorpusModels, GiveTheirLoaderColour) {
  for (const ModelCase& c : kCorpusModels) {
    SCOPED_TRACE(c.file);
    hvx3d_model model;
    // The file's bytes are a temporary, gone after this statement, so the model checked below has
    // to hold its own data.
    ASSERT_TRUE(read_model(c, hvxtest::file_bytes(hvxtest::corpus_path(c.file)), &model));
    const hvx3d_rgb expected = c.x_text ? kHvx3dColourX : kHvx3dColour3ds;
    // Steps over one vertex at a time and compares exactly, as the colour is a fixed constant for
    // each format.
    for (size_t at = 0; at < model.colours.size(); at += 3) {
      ASSERT_EQ(model.colours[at], expected.r);
      ASSERT_EQ(model.colours[at + 1], expected.g);
      ASSERT_EQ(model.colours[at + 2], expected.b);
    }
  }
}

}  // namespace
