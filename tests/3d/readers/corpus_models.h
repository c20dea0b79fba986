// What independent tools found in each model of the corpus: its counts and
// the box around its vertices.
#pragma once

#include <cstdint>

namespace hvxtest {

struct CorpusModel {
  const char* file;
  bool x_text;
  int32_t vertices, indices;
  float min[3], max[3];
};

inline constexpr CorpusModel kCorpusModels[] = {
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

}  // namespace hvxtest
