// Model files through the mesh loaders as a program meets them: counts,
// the box the collision test sees, and the loader colours on screen.
#include <halvex/scene3d.h>
#include <halvex/system.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "3d/readers/corpus_files.h"
#include "3d/readers/corpus_models.h"
#include "../screen_case.h"

namespace fs = std::filesystem;

namespace {

using hvx3dtest::Frame;
using hvx3dtest::kHeight;
using hvx3dtest::kWidth;
using hvx3dtest::Rgb;

using ModelCase = hvxtest::CorpusModel;

// The corpus, and a file that is not there: the park.
std::vector<ModelCase> models() {
  std::vector<ModelCase> all(std::begin(hvxtest::kCorpusModels), std::end(hvxtest::kCorpusModels));
  all.push_back({"no_such_model.3ds", false, 114, 114, {-25, 0, -25}, {25, 6, 25}});
  return all;
}

int32_t load(const ModelCase& c, int32_t* mesh, int32_t* screen) {
  const std::string path = hvxtest::corpus_path(c.file);
  return c.x_text ? C3DMesh_LoadSkinnedX(mesh, screen, path.c_str())
                  : C3DMesh_Load3DS(mesh, screen, path.c_str(), 0);
}

// The collision test touches a small sphere just inside each face of the
// box and misses one just outside, at the middle of the face.
void expect_box(int32_t* scene, const float min[3], const float max[3]) {
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = max[axis] - min[axis];
    const float radius = 0.01f * (extent > 0 ? extent : 1.0f);
    for (int side = 0; side < 2; ++side) {
      float centre[3];
      for (int a = 0; a < 3; ++a) centre[a] = (min[a] + max[a]) / 2;
      const float face = side ? max[axis] : min[axis], out = side ? 1.0f : -1.0f;
      SCOPED_TRACE(testing::Message() << "axis " << axis << (side ? " max" : " min"));
      centre[axis] = face + out * 0.5f * radius;
      EXPECT_EQ(C3DObject_SphereCollided(scene, centre, radius), 1);
      centre[axis] = face + out * 1.5f * radius;
      EXPECT_EQ(C3DObject_SphereCollided(scene, centre, radius), 0);
    }
  }
}

TEST(ContentModels, EveryCorpusModelLoadsWithItsCountsAndBox) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  for (const ModelCase& c : models()) {
    SCOPED_TRACE(c.file);
    int32_t mesh = 0, scene = 0;
    ASSERT_EQ(load(c, &mesh, screen), 0);
    EXPECT_EQ(C3DMesh_GetVertexCount(&mesh), c.vertices);
    EXPECT_EQ(C3DMesh_GetIndexCount(&mesh), c.indices);
    ASSERT_EQ(C3DObject_CreateScene(&scene, screen), 0);
    ASSERT_EQ(C3DObject_AddChild(&scene, &mesh), 0);
    float centre[3] = {(c.min[0] + c.max[0]) / 2, (c.min[1] + c.max[1]) / 2, (c.min[2] + c.max[2]) / 2};
    EXPECT_EQ(C3DObject_SphereCollided(&scene, centre, 0.001), 0) << "collision is off at first";
    ASSERT_EQ(C3DMesh_InitCollision(&mesh, 1), 0);
    expect_box(&scene, c.min, c.max);
    C3DObject_Free(&scene);
    C3DMesh_Free(&mesh);
  }
}

TEST(ContentModels, PathsThatReadNothing) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  int32_t mesh = 77;
  EXPECT_EQ(C3DMesh_Load3DS(&mesh, screen, "", 0), -1);
  EXPECT_EQ(mesh, 77);
  ASSERT_EQ(C3DMesh_Load3DS(&mesh, screen, nullptr, 0), 0);
  EXPECT_EQ(C3DMesh_GetVertexCount(&mesh), 0);
  EXPECT_EQ(C3DMesh_GetIndexCount(&mesh), 0);
  // An unreadable 3DS file still succeeds, with the park.
  for (const char* file : {"rgb24.bmp", "."}) {
    ASSERT_EQ(C3DMesh_Load3DS(&mesh, screen, hvxtest::corpus_path(file).c_str(), 0), 0);
    EXPECT_EQ(C3DMesh_GetIndexCount(&mesh), 114);
  }
  int32_t x_mesh = 55;
  for (const char* path : {static_cast<const char*>(nullptr), "", "missing.x", "."}) {
    SCOPED_TRACE(path ? path : "null");
    EXPECT_EQ(C3DMesh_LoadSkinnedX(&x_mesh, screen, path), -1);
    EXPECT_EQ(x_mesh, 55);
  }
  EXPECT_EQ(C3DMesh_LoadSkinnedX(&x_mesh, screen, hvxtest::corpus_path("fels.3ds").c_str()), -1);
  EXPECT_EQ(x_mesh, 55);
}

// A model in media/ beside the program is found from any working directory.
TEST(ContentModels, MediaBesideTheProgramIsFoundFromElsewhere) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  const fs::path media = fs::path(hvx_getstartpath()) / "media";
  fs::create_directories(media);
  const fs::path model = media / "content_probe_cube.x";
  fs::copy_file(hvxtest::corpus_path("test_cube_text.x"), model,
                fs::copy_options::overwrite_existing);
  fs::permissions(model, fs::perms::owner_write, fs::perm_options::add);
  const fs::path before = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  int32_t mesh = 0;
  const int32_t result = C3DMesh_LoadSkinnedX(&mesh, screen, "C:\\models\\content_probe_cube.x");
  fs::current_path(before);
  fs::remove(model);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(C3DMesh_GetIndexCount(&mesh), 36);
}

struct ColourCase {
  const char* file;
  bool x_text;
  int camera[3], target[3];
  Rgb colour;
};

// Drawn from the front, lighting off: 3DS meshes in the default colour, X
// meshes in their vertex colour (0.86, 0.70, 0.52): 0.70 as a float lies
// just below 178.5 / 255, so its channel shows 178.
TEST(ContentModels, AModelFromTheFrontShowsItsLoaderColour) {
  int32_t screen[2] = {}, camera = 0;
  hvx3dtest::open_screen(screen);
  ASSERT_EQ(C3DCamera_Create(&camera, screen), 0);
  const ColourCase cases[] = {
      {"cube_with_diffuse_texture.3DS", false, {-25, 57, 90}, {-25, 57, 0}, {140, 166, 115}},
      {"test_cube_text.x", true, {0, 0, 5}, {0, 0, 0}, {219, 178, 133}},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.file);
    int32_t mesh = 0;
    const std::string path = hvxtest::corpus_path(c.file);
    ASSERT_EQ(c.x_text ? C3DMesh_LoadSkinnedX(&mesh, screen, path.c_str())
                       : C3DMesh_Load3DS(&mesh, screen, path.c_str(), 0),
              0);
    C3DCamera_Position(&camera, c.camera[0], c.camera[1], c.camera[2]);
    C3DCamera_LookAt(&camera, c.target[0], c.target[1], c.target[2]);
    hvx3dtest::begin(screen, &camera);
    ASSERT_EQ(C3DMesh_Draw(&mesh), 0);
    const Frame frame(kWidth, kHeight);
    EXPECT_EQ(frame.at(kWidth / 2, kHeight / 2), c.colour);
    EXPECT_EQ(frame.at(2, 2), (Rgb{0, 0, 0}));
    C3DScreen_RenderScene(screen);
    C3DMesh_Free(&mesh);
  }
}

TEST(ContentScenes, ListsMeshesAndLightsAndTestsBoxesByPosition) {
  int32_t screen[2] = {}, scene = 0, box = 0, light = 0;
  hvx3dtest::open_screen(screen);
  ASSERT_EQ(C3DObject_CreateScene(&scene, screen), 0);
  // Light 1 while no mesh 1 lives is a light; the number 99 names nothing.
  ASSERT_EQ(C3DLight_Create(&light, screen, 0, 0), 0);
  ASSERT_EQ(C3DObject_AddChild(&scene, &light), 0);
  EXPECT_EQ(g_scene[scene].children[0].kind, 2);
  ASSERT_EQ(C3DMesh_CreateBox(&box, screen, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(C3DObject_AddChild(&scene, reinterpret_cast<void*>(intptr_t{99})), 0);
  EXPECT_EQ(g_scene[scene].children[1].kind, 1);
  ASSERT_EQ(C3DObject_AddChild(&scene, &box), 0);
  // The box's geometry comes from its buffers at the first draw.
  ASSERT_EQ(C3DObject_Draw(&scene), 0);
  ASSERT_EQ(C3DMesh_InitCollision(&box, 1), 0);
  ASSERT_EQ(C3DMesh_Position(&box, 10, 0, 0), 0);
  float at[3] = {12, 0, 0};
  EXPECT_EQ(C3DObject_SphereCollided(&scene, at, 1.0), 1);
  EXPECT_EQ(C3DObject_SphereCollided(&scene, at, 0.9), 0);
  const float nan_at[3] = {NAN, 0, 0};
  EXPECT_EQ(C3DObject_SphereCollided(&scene, nan_at, 1e30), 0);
  EXPECT_EQ(C3DObject_SphereCollided(&scene, nullptr, 1e30), 0);
  ASSERT_EQ(C3DMesh_InitCollision(&box, 0), 0);
  EXPECT_EQ(C3DObject_SphereCollided(&scene, at, 5.0), 0);
  for (int i = 3; i < 32; ++i) ASSERT_EQ(C3DObject_AddChild(&scene, &box), 0);
  EXPECT_EQ(C3DObject_AddChild(&scene, &box), -1);
  EXPECT_EQ(C3DObject_Free(&scene), 0);
  EXPECT_EQ(C3DObject_Draw(&scene), -1);
  EXPECT_EQ(C3DMesh_GetVertexCount(&box), 54) << "freeing a scene frees no mesh";
}

}  // namespace
