// Landscapes from BMP maps as a program meets them: counts, the terrain
// height the collision test finds at grid points, and its range rules.
#include <halvex/scene3d.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "3d/readers/corpus_files.h"
#include "../screen_case.h"

namespace fs = std::filesystem;

namespace {

struct HeightPoint {
  int x, y;
  float height;
};

struct MapCase {
  const char* file;
  int32_t width, height;
  std::vector<HeightPoint> points;
};

const std::vector<HeightPoint> kRgb24Heights = {{0, 0, 2.9900f},  {0, 63, 0.0f},
                                                {31, 28, 8.6750f}, {35, 0, 6.2749f},
                                                {67, 0, 2.0086f},  {63, 50, 5.3500f}};

const MapCase kMaps[] = {
    {"rgb24.bmp", 127, 64, kRgb24Heights},
    {"rgb24pal.bmp", 127, 64, kRgb24Heights},
    {"fakeamp.bmp", 300, 200,
     {{0, 0, 0.0f}, {18, 12, 10.0f}, {93, 25, 5.0196f}, {234, 18, 2.5098f}, {46, 43, 7.4902f}}},
};

// The sphere of radius 0.5 over grid point (x, y) touches just below
// height + radius and not just above it.
void expect_height(int32_t* land, float cell_x, float cell_z, const HeightPoint& p) {
  SCOPED_TRACE(testing::Message() << "at (" << p.x << ", " << p.y << ")");
  const float radius = 0.5f;
  float centre[3] = {p.x * cell_x, p.height + radius - 2e-3f, p.y * cell_z};
  EXPECT_EQ(C3DLandscape_SphereCollided(land, centre, radius), 1);
  centre[1] = p.height + radius + 2e-3f;
  EXPECT_EQ(C3DLandscape_SphereCollided(land, centre, radius), 0);
}

TEST(ContentLandscapes, CorpusMapsGiveTheirGridsAndHeights) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(c.file);
    int32_t land = 0;
    const std::string path = hvxtest::corpus_path(c.file);
    ASSERT_EQ(C3DLandscape_Load(&land, screen, path.c_str(), 0, nullptr, 2, 3, 10), 0);
    EXPECT_EQ(C3DMesh_GetVertexCount(&land), c.width * c.height);
    EXPECT_EQ(C3DMesh_GetIndexCount(&land), 6 * (c.width - 1) * (c.height - 1));
    float centre[3] = {1, 100, 1};
    EXPECT_EQ(C3DLandscape_SphereCollided(&land, centre, 200), 0) << "collision is off at first";
    ASSERT_EQ(C3DLandscape_InitCollision(&land, 1), 0);
    for (const HeightPoint& p : c.points) {
      if (p.x < c.width - 1 && p.y < c.height - 1) expect_height(&land, 2, 3, p);
    }
    C3DMesh_Free(&land);
  }
  int32_t land = 33;
  for (const std::string& path : {hvxtest::corpus_path("reallybig.bmp"), hvxtest::corpus_path("missing.bmp"),
                                  hvxtest::corpus_path("fels.3ds"), std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(C3DLandscape_Load(&land, screen, path.c_str(), 0, nullptr, 1, 1, 1), -1);
    EXPECT_EQ(land, 33);
  }
  EXPECT_EQ(C3DLandscape_Load(&land, screen, nullptr, 0, nullptr, 1, 1, 1), -1);
}

// A flat 3 x 2 map of black pixels.
std::string flat_map() {
  const fs::path path = fs::temp_directory_path() / "hvx3d_flat_map.bmp";
  std::string file(54 + 12 * 2, '\0');
  file[0] = 'B';
  file[1] = 'M';
  file[10] = 54;
  file[18] = 3;
  file[22] = 2;
  file[28] = 24;
  std::ofstream(path, std::ios::binary) << file;
  return path.string();
}

TEST(ContentLandscapes, AFlatGroundTouchesSpheresReachingItInsideTheGrid) {
  int32_t screen[2] = {}, land = 0;
  hvx3dtest::open_screen(screen);
  const std::string map = flat_map();
  // Sizes of 0 or less count as 1.
  ASSERT_EQ(C3DLandscape_Load(&land, screen, map.c_str(), 0, nullptr, 0, -2, 0), 0);
  fs::remove(map);
  EXPECT_EQ(C3DMesh_GetVertexCount(&land), 6);
  EXPECT_EQ(C3DMesh_GetIndexCount(&land), 12);
  ASSERT_EQ(C3DLandscape_InitCollision(&land, 1), 0);
  float at[3] = {0.5f, 0.5f, 0.5f};
  EXPECT_EQ(C3DLandscape_SphereCollided(&land, at, 1), 1);
  at[1] = 1.5f;
  EXPECT_EQ(C3DLandscape_SphereCollided(&land, at, 1), 0);
  const float outside[][3] = {{-0.1f, 0, 0.5f}, {0.5f, 0, -0.1f}, {2, 0, 0.5f}, {0.5f, 0, 1},
                              {NAN, 0, 0.5f}, {0.5f, 0, NAN}};
  for (const auto& p : outside) {
    SCOPED_TRACE(testing::Message() << p[0] << ", " << p[2]);
    EXPECT_EQ(C3DLandscape_SphereCollided(&land, p, 1), 0);
  }
  EXPECT_EQ(C3DLandscape_SphereCollided(&land, nullptr, 1), 0);
  // Moved up by 5: the ground is at 5 now.
  ASSERT_EQ(C3DLandscape_Position(&land, 0, 5, 0), 0);
  at[1] = 5.5f;
  EXPECT_EQ(C3DLandscape_SphereCollided(&land, at, 1), 1);
  at[1] = 6.5f;
  EXPECT_EQ(C3DLandscape_SphereCollided(&land, at, 1), 0);
}

}  // namespace
