// Every corpus file cut short gives what its bytes allow: at every length
// for files under 64 KiB, at 1000 evenly spaced lengths for larger ones.
// The cut copies sit in blocks of their own size, so that a read past the
// data shows under the address sanitizer.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "3d/readers/heightmap_bmp.h"
#include "3d/readers/model_3ds.h"
#include "3d/readers/model_x.h"
#include "3d/readers/texture_dds.h"
#include "3d/readers/texture_tga.h"
#include "corpus_files.h"

namespace {

std::vector<size_t> cut_lengths(size_t size) {
  std::vector<size_t> lengths;
  constexpr size_t kEveryLengthBelow = 64 * 1024, kSpacedCuts = 1000;
  if (size < kEveryLengthBelow) {
    for (size_t n = 0; n < size; ++n) lengths.push_back(n);
  } else {
    for (size_t i = 0; i < kSpacedCuts; ++i) lengths.push_back(i * size / kSpacedCuts);
  }
  return lengths;
}

// The first n bytes in a block of exactly n bytes.
std::unique_ptr<uint8_t[]> cut(const std::vector<uint8_t>& bytes, size_t n) {
  std::unique_ptr<uint8_t[]> copy(new uint8_t[n ? n : 1]);
  if (n) std::memcpy(copy.get(), bytes.data(), n);
  return copy;
}

TEST(Truncation, A3dsFileCutShortShowsThePark) {
  for (const char* file : {"cube_with_diffuse_texture.3DS", "test1.3ds", "fels.3ds"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> bytes = hvxtest::file_bytes(hvxtest::corpus_path(file));
    ASSERT_FALSE(bytes.empty());
    for (size_t n : cut_lengths(bytes.size())) {
      hvx3d_model model;
      ASSERT_FALSE(hvx3d_read_3ds(cut(bytes, n).get(), n, &model)) << n << " bytes";
    }
  }
}

// Below the length where the first mesh ends the load fails, unless the
// cut falls inside the mesh's last number (its digits still read as one).
TEST(Truncation, AnXFileLoadsOnlyWithItsFirstMeshWhole) {
  for (const char* file : {"test_cube_text.x", "kwxport_test_cubewithvcolors.x", "BCN_Epileptic.X"}) {
    SCOPED_TRACE(file);
    const std::vector<uint8_t> bytes = hvxtest::file_bytes(hvxtest::corpus_path(file));
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    hvx3d_model whole;
    ASSERT_TRUE(hvx3d_read_x(text, bytes.size(), &whole));
    // Reading as the whole file does is monotone in the length: search it.
    const auto reads_whole = [&](size_t n) {
      hvx3d_model model;
      auto copy = cut(bytes, n);
      return hvx3d_read_x(reinterpret_cast<char*>(copy.get()), n, &model) &&
             model.indices == whole.indices;
    };
    size_t low = 0, mesh_end = bytes.size();
    while (low < mesh_end) {
      const size_t mid = low + (mesh_end - low) / 2;
      if (reads_whole(mid)) {
        mesh_end = mid;
      } else {
        low = mid + 1;
      }
    }
    for (size_t n : cut_lengths(bytes.size())) {
      hvx3d_model model;
      auto copy = cut(bytes, n);
      const bool read = hvx3d_read_x(reinterpret_cast<char*>(copy.get()), n, &model);
      if (n >= mesh_end) {
        ASSERT_TRUE(read) << n << " bytes";
        ASSERT_EQ(model.positions, whole.positions) << n << " bytes";
        ASSERT_EQ(model.indices, whole.indices) << n << " bytes";
        continue;
      }
      bool inside_last_number = true;
      for (size_t at = n; at < mesh_end; ++at) inside_last_number &= std::isdigit(bytes[at]) != 0;
      if (!inside_last_number) {
        ASSERT_FALSE(read) << n << " bytes";
      }
      if (!read) {
        ASSERT_TRUE(model.positions.empty() && model.indices.empty());
      }
    }
  }
}

using rgba_decoder = uint8_t* (*)(const uint8_t*, size_t, int32_t*, int32_t*);

struct PictureCase {
  const char* file;
  rgba_decoder decode;
  size_t needed;  // bytes a whole picture takes; 0 for files always refused
  int channels;
};

const PictureCase kPictures[] = {
    {"dxt1-rgb-4bbp-noalpha_MipMaps-1.dds", hvx3d_load_dds_rgba, 128 + 8 * 64 * 64, 4},
    {"dxt1.dds", hvx3d_load_dds_rgba, 128 + 8, 4},
    {"bgrx8unorm.dds", hvx3d_load_dds_rgba, 128 + 4 * 3 * 2, 4},
    {"bc1.dds", hvx3d_load_dds_rgba, 0, 4},
    {"200x32_rgb_bl_raw.tga", hvx3d_load_tga_rgba, 18 + 3 * 200 * 32, 4},
    {"tga_id_field.tga", hvx3d_load_tga_rgba, 18 + 6 + 3 * 100 * 100, 4},
    {"200x32_rgb_bl_rle.tga", hvx3d_load_tga_rgba, 0, 4},
    {"200x32_rgba_tl_raw.tga", hvx3d_load_tga_rgba, 0, 4},
    {"rgb24.bmp", hvx3d_read_bmp_rgb, 54 + 384 * 64, 3},
    {"rgb24pal.bmp", hvx3d_read_bmp_rgb, 1078 + 384 * 64, 3},
    {"fakeamp.bmp", hvx3d_read_bmp_rgb, 54 + 900 * 200, 3},
    {"reallybig.bmp", hvx3d_read_bmp_rgb, 0, 3},
};

// A texture or map short of its pixels is refused; with them all it reads
// as the whole file does, whatever follows is cut.
TEST(Truncation, APictureReadsOnlyWithAllItsPixels) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> bytes = hvxtest::file_bytes(hvxtest::corpus_path(c.file));
    ASSERT_FALSE(bytes.empty());
    int32_t width = 0, height = 0;
    uint8_t* whole = c.decode(bytes.data(), bytes.size(), &width, &height);
    ASSERT_EQ(whole != nullptr, c.needed != 0);
    std::vector<size_t> lengths = cut_lengths(bytes.size());
    if (c.needed) lengths.insert(lengths.end(), {c.needed - 1, c.needed});
    for (size_t n : lengths) {
      int32_t w = -7, h = -7;
      uint8_t* image = c.decode(cut(bytes, n).get(), n, &w, &h);
      if (!c.needed || n < c.needed) {
        ASSERT_EQ(image, nullptr) << n << " bytes";
        ASSERT_EQ(w, -7);
        continue;
      }
      ASSERT_NE(image, nullptr) << n << " bytes";
      ASSERT_EQ(std::memcmp(image, whole, static_cast<size_t>(c.channels) * width * height), 0);
      std::free(image);
    }
    std::free(whole);
  }
}

}  // namespace
