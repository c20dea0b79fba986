// Object tables, handles and the small value types, without a display.
#include <gtest/gtest.h>

#include <halvex.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "3d/engine/camera_view.h"
#include "3d/engine/frame_clock.h"
#include "3d/engine/low_memory.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

constexpr double pi = 3.14159265358979323846;

const void* as_argument(uintptr_t value) { return reinterpret_cast<const void*>(value); }

TEST(Tables, MeshNumbersAreLowestFreeFirstAndAFullTableLeavesTheVariable) {
  int32_t meshes[127] = {};
  for (int32_t& mesh : meshes) ASSERT_EQ(C3DMesh_CreateMesh(&mesh, nullptr, 3, 3, 0), 0);
  EXPECT_EQ(meshes[0], 1);
  EXPECT_EQ(meshes[126], 127);
  int32_t extra = 4242;
  EXPECT_EQ(C3DMesh_CreateMesh(&extra, nullptr, 3, 3, 0), -1);
  EXPECT_EQ(extra, 4242);
  EXPECT_EQ(C3DMesh_CreateSphere(&extra, nullptr, 8, 1.0), -1);
  EXPECT_EQ(extra, 4242);

  ASSERT_EQ(C3DMesh_Free(&meshes[4]), 0);
  EXPECT_EQ(meshes[4], 0);
  int32_t again = 0;
  ASSERT_EQ(C3DMesh_CreateBox(&again, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(again, 5);
}

TEST(Tables, RelatedObjectsByNumberAddressOrWindowValue) {
  int32_t variable = 3;
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(3), hvx3d_kind::screen), 3);
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(&variable, hvx3d_kind::screen), 3);
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(nullptr, hvx3d_kind::mesh), 0);
  // Small numbers past the table are not addresses.
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(128), hvx3d_kind::mesh), 0);
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(65535), hvx3d_kind::mesh), 0);
  // A screen's window value names the screen, sign-extended or not, only
  // where a screen is asked.
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(0x80000007u), hvx3d_kind::screen), 7);
  const auto sign_extended = static_cast<uintptr_t>(static_cast<intptr_t>(INT32_MIN + 7));
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(sign_extended), hvx3d_kind::screen), 7);
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(0x80000007u), hvx3d_kind::camera), 0);
  // Addresses handed to programs stay below 2 GiB.
  EXPECT_EQ(hvx3d_ptr_to_hvx_int(as_argument(0x80000000u)), 0);
  EXPECT_EQ(hvx3d_ptr_to_hvx_int(as_argument(0x7FFFF000u)), 0x7FFFF000);
  // An address nothing is mapped at is not read.
  EXPECT_EQ(hvx3d_hdl_from_obj_arg(as_argument(0x10000008u), hvx3d_kind::mesh), 0);
}

TEST(Tables, CameraTakesItsScreenEitherWayAndValueTypes) {
  int32_t by_number = 0, by_address = 0;
  int32_t screen_variable[2] = {3, 0};
  ASSERT_EQ(C3DCamera_Create(&by_number, as_argument(3)), 0);
  ASSERT_EQ(C3DCamera_Create(&by_address, screen_variable), 0);
  EXPECT_EQ(g_cam[by_number].screen, 3);
  EXPECT_EQ(g_cam[by_address].screen, 3);

  const auto* colour = static_cast<const unsigned char*>(RGBA(255, 128, 0, 255));
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour[0], 255);
  EXPECT_EQ(colour[1], 128);
  EXPECT_EQ(colour[2], 0);
  EXPECT_EQ(colour[3], 255);
  const auto* material = static_cast<const unsigned char*>(D3DMATERIAL());
  ASSERT_NE(material, nullptr);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(material[i], 0);
  EXPECT_EQ(C3DScreen(), 0);
  EXPECT_EQ(C3DLandscape(), 0);

  // Without a screen there is nothing to centre, and the key query passes.
  EXPECT_EQ(hvx3d_centerwindow(static_cast<int32_t>(0x80000001u)), 0);
  EXPECT_EQ(hvx_3d_try_getkeystate(27), -1);
  EXPECT_EQ(hvx_3d_try_getkeystate(37), -1);
}

TEST(Tables, BadHandlesAndNullVariablesFailQuietly) {
  int32_t unused = 0, above = 200, freed = 0;
  ASSERT_EQ(C3DMesh_CreateSphere(&freed, nullptr, 8, 1.0), 0);
  ASSERT_EQ(C3DMesh_Free(&freed), 0);
  freed = 1;
  for (int32_t* mesh : {&unused, &above, &freed, static_cast<int32_t*>(nullptr)}) {
    EXPECT_EQ(C3DMesh_Draw(mesh), -1);
    EXPECT_EQ(C3DMesh_Position(mesh, 1, 2.0, 3), -1);
    EXPECT_EQ(C3DMesh_GetVertexCount(mesh), 0);
    EXPECT_EQ(C3DMesh_LockVertexBuffer(mesh), 0);
    EXPECT_EQ(C3DMesh_UnlockVertexBuffer(mesh), 0);
    EXPECT_EQ(C3DMesh_Free(mesh), -1);
    EXPECT_EQ(C3DCamera_Move(mesh, 1.0, 1.0), -1);
    EXPECT_EQ(C3DCamera_GetPosition(mesh), nullptr);
    EXPECT_EQ(C3DLight_SetAmbient(mesh, nullptr), -1);
    EXPECT_EQ(C3DScreen_Clear(mesh, RGBA(1, 2, 3, 4)), -1);
    EXPECT_EQ(C3DScreen_RenderText(mesh, 0, 0, "0", nullptr), -1);
    EXPECT_EQ(C3DScreen_RenderScene(mesh), 0);
  }
  EXPECT_EQ(C3DMesh_CreateMesh(nullptr, nullptr, 3, 3, 0), -1);
  EXPECT_EQ(C3DCamera_Create(nullptr, nullptr), -1);
  EXPECT_EQ(C3DScreen_CreateWindowed(nullptr, 0, 0, 640, 480, 0, "x"), -1);
}

struct BufferCase {
  const char* name;
  int32_t vertices;
  int32_t indices;
  int32_t format;
  bool made;
  uint64_t stride;
};

TEST(MeshBuffers, StridesCountsAndRefusals) {
  const BufferCase cases[] = {
      {"flags 0x300 give 64", 3, 3, 0x300, true, 64},
      {"flags 0x100 give 48", 3, 3, 0x100, true, 48},
      {"flags 0x40 give 36", 3, 3, 0x40, true, 36},
      {"flags 0 give 32", 3, 3, 0, true, 32},
      {"no vertices", 0, 3, 0, false, 0},
      {"negative indices", 3, -1, 0, false, 0},
      {"vertices beyond 2 GiB", 0x7FFFFFFF, 3, 0x200, false, 0},
      {"indices beyond 2 GiB", 3, 0x7FFFFFFF, 0, false, 0},
  };
  for (const BufferCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t mesh = 0;
    const int32_t result = C3DMesh_CreateMesh(&mesh, nullptr, c.vertices, c.indices, c.format);
    if (!c.made) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(mesh, 0);
      continue;
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(g_mesh[mesh].vertex_stride, c.stride);
    EXPECT_EQ(C3DMesh_GetVertexCount(&mesh), c.vertices);
    const auto* bytes = reinterpret_cast<const unsigned char*>(
        static_cast<uintptr_t>(C3DMesh_LockVertexBuffer(&mesh)));
    ASSERT_NE(bytes, nullptr);
    for (uint64_t i = 0; i < c.stride * 3; ++i) ASSERT_EQ(bytes[i], 0);
    ASSERT_EQ(C3DMesh_Free(&mesh), 0);
  }
}

TEST(MeshBuffers, RecreationReleasesTheOldMeshAndItsChildren) {
  int32_t parent = 0, child = 0, other = 0;
  ASSERT_EQ(C3DMesh_CreateMesh(&parent, nullptr, 3, 3, 0), 0);
  ASSERT_EQ(C3DMesh_CreateSphere(&child, nullptr, 8, 1.0), 0);
  ASSERT_EQ(C3DMesh_CreateSphere(&other, nullptr, 4, 1.0), 0);
  EXPECT_EQ(C3DMesh_AddChild(&parent, &child), 0);
  EXPECT_EQ(C3DMesh_AddChild(&parent, as_argument(static_cast<uintptr_t>(child))), 0);
  EXPECT_EQ(g_mesh[parent].child_count, 1);
  const int32_t old_parent = parent;
  ASSERT_EQ(C3DMesh_CreateMesh(&parent, nullptr, 6, 6, 0x100), 0);
  EXPECT_EQ(parent, old_parent);  // the lowest free number is its own again
  EXPECT_EQ(hvx3d_mesh_at(child), nullptr);
  EXPECT_NE(hvx3d_mesh_at(other), nullptr);

  for (int i = 0; i < 8; ++i) {
    int32_t extra = 0;
    ASSERT_EQ(C3DMesh_CreateSphere(&extra, nullptr, 3, 1.0), 0);
    ASSERT_EQ(C3DMesh_AddChild(&parent, &extra), 0);
  }
  EXPECT_EQ(C3DMesh_AddChild(&parent, &other), -1);
  int32_t dead = 126;
  EXPECT_EQ(C3DMesh_AddChild(&other, &dead), -1);
}

TEST(MeshBuffers, PrimitiveCounts) {
  int32_t sphere = 0, small = 0, box = 0, huge = 0;
  ASSERT_EQ(C3DMesh_CreateSphere(&sphere, nullptr, 8, 1.0), 0);
  EXPECT_EQ(C3DMesh_GetVertexCount(&sphere), 192);
  EXPECT_EQ(C3DMesh_GetIndexCount(&sphere), 192);
  EXPECT_EQ(C3DMesh_LockVertexBuffer(&sphere), 0);
  EXPECT_EQ(g_mesh[sphere].use_vertex_colours, 0);
  EXPECT_EQ(g_mesh[sphere].lighting, 0);
  ASSERT_EQ(C3DMesh_CreateSphere(&small, nullptr, 1, 1.0), 0);
  EXPECT_EQ(C3DMesh_GetVertexCount(&small), 3 * 2 * 2 * 3);  // 3 slices, 2 stacks
  ASSERT_EQ(C3DMesh_CreateBox(&box, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(C3DMesh_GetVertexCount(&box), 54);
  EXPECT_EQ(C3DMesh_GetIndexCount(&box), 144);
  EXPECT_GT(C3DMesh_LockIndexBuffer(&box), 0);
  EXPECT_GT(C3DMesh_LockVertexBuffer(&box), 0);
  // Too many triangles to hold fail at once.
  EXPECT_EQ(C3DMesh_CreateSphere(&huge, nullptr, std::numeric_limits<int32_t>::max(), 1.0), -1);
  EXPECT_EQ(huge, 0);
  const double nan = std::nan("");
  EXPECT_EQ(C3DMesh_CreateSphere(&huge, nullptr, 6, nan), 0);
  EXPECT_EQ(C3DMesh_Position(&huge, 0, nan, 0), 0);
  EXPECT_EQ(C3DMesh_Rotate(&huge, nan, nan, nan), 0);
}

TEST(Cameras, PointingMovingAndThePublicVector) {
  int32_t camera = 0, second = 0;
  ASSERT_EQ(C3DCamera_Create(&camera, nullptr), 0);
  ASSERT_EQ(C3DCamera_Create(&second, nullptr), 0);
  hvx3d_camera& c = g_cam[camera];
  EXPECT_FLOAT_EQ(c.back_plane, 500.0f);

  ASSERT_EQ(C3DCamera_LookAt(&camera, 0, 0, -10), 0);
  EXPECT_FLOAT_EQ(c.yaw, 0.0f);
  EXPECT_FLOAT_EQ(c.pitch, 0.0f);
  ASSERT_EQ(C3DCamera_LookAt(&camera, 10, 0, 0), 0);
  EXPECT_NEAR(c.yaw, -pi / 2, 1e-6);
  ASSERT_EQ(C3DCamera_LookAt(&camera, 0, 10, -10), 0);
  EXPECT_NEAR(c.pitch, -pi / 4, 1e-6);
  c.roll = 0.3f;
  const float yaw = c.yaw;
  ASSERT_EQ(C3DCamera_LookAt(&camera, 0, 0, 0), 0);
  EXPECT_EQ(c.yaw, yaw);
  EXPECT_EQ(c.roll, 0.0f);

  c.yaw = c.pitch = 0.0f;
  ASSERT_EQ(C3DCamera_Rotate(&camera, 0.5, 0, 0), 0);
  ASSERT_EQ(C3DCamera_Rotate(&camera, 0.5, 0, 0), 0);
  EXPECT_FLOAT_EQ(c.yaw, 1.0f);
  c.yaw = 0.0f;
  ASSERT_EQ(C3DCamera_Move(&camera, 0.0, 2.0), 0);
  EXPECT_FLOAT_EQ(c.z, -2.0f);
  ASSERT_EQ(C3DCamera_Move(&camera, 3.0, 0.0), 0);
  EXPECT_FLOAT_EQ(c.x, -3.0f);

  ASSERT_EQ(C3DCamera_Position(&camera, 1, 2, 3), 0);
  ASSERT_EQ(C3DCamera_Position(&second, 7, 8, 9), 0);
  const float* vector = C3DCamera_GetPosition(&camera);
  ASSERT_NE(vector, nullptr);
  EXPECT_LT(reinterpret_cast<uintptr_t>(vector), uintptr_t{0x80000000u});
  EXPECT_EQ(vector[0], 1.0f);
  EXPECT_EQ(vector[1], 2.0f);
  EXPECT_EQ(vector[2], 3.0f);
  EXPECT_EQ(C3DCamera_GetPosition(&second)[0], 7.0f);

  const double nan = std::nan("");
  EXPECT_EQ(C3DCamera_Rotate(&camera, nan, nan, nan), 0);
  EXPECT_EQ(C3DCamera_LookAt(&camera, 5, 5, 5), 0);
  EXPECT_EQ(C3DCamera_Move(&camera, nan, nan), 0);

  int32_t light = 0;
  ASSERT_EQ(C3DLight_Create(&light, nullptr, 0, 0), 0);
  EXPECT_EQ(C3DLight_SetAmbient(&light, nullptr), 0);
  EXPECT_EQ(C3DLight_Position(&light, 1, 2, 3), 0);
}

TEST(Cameras, ProjectionFarPlaneAndAspect) {
  hvx3d_camera camera{};
  double m[16];
  camera.back_plane = 1.0f;
  hvx3d_projection_matrix(&camera, 640, 480, m);
  const double f = 1.7320508075688774, n = 0.1;
  EXPECT_DOUBLE_EQ(m[0], f / (640.0 / 480.0));
  EXPECT_DOUBLE_EQ(m[5], f);
  EXPECT_DOUBLE_EQ(m[10], (500.0 + n) / (n - 500.0));
  EXPECT_DOUBLE_EQ(m[11], -1.0);
  EXPECT_DOUBLE_EQ(m[14], 2.0 * 500.0 * n / (n - 500.0));
  EXPECT_DOUBLE_EQ(m[15], 0.0);
  camera.back_plane = 1000.0f;
  hvx3d_projection_matrix(&camera, 640, 0, m);
  EXPECT_DOUBLE_EQ(m[0], f);
  EXPECT_DOUBLE_EQ(m[10], (1000.0 + n) / (n - 1000.0));

  const float vector[3] = {3.0f, 0.0f, 4.0f};
  EXPECT_FLOAT_EQ(Vec3Normalize(vector)[2], 0.8f);
  EXPECT_EQ(Vec3Normalize(nullptr)[0], 0.0f);
}

// The frame clock through its seam: a clock the test sets and a sleep that
// moves it on and is recorded.
uint32_t fake_now;
uint32_t slept;
uint32_t fake_ticks() { return fake_now; }
void fake_sleep(uint32_t ms) {
  slept += ms;
  fake_now += ms;
}

int32_t frame_after(uint32_t ms) {
  fake_now += ms;
  slept = 0;
  return hvx3d_frame_clock_tick();
}

struct FrameCase {
  uint32_t work_ms;
  int32_t rate;
  uint32_t slept_ms;
};

// Both builds pace alike: a frame under 16 ms sleeps out the rest and
// reports the rate it measured.
TEST(FrameClock, FirstFrameThenRatesAndPacing) {
  hvx3d_clock() = {fake_ticks, fake_sleep};
  fake_now = 5000;
  hvx3d_frame_clock_restart();
  EXPECT_EQ(frame_after(3), 60);
  EXPECT_EQ(slept, 0u);
  for (FrameCase c : {FrameCase{10, 100, 6}, FrameCase{0, 1000, 16}, FrameCase{40, 25, 0},
                      FrameCase{16, 62, 0}, FrameCase{2000, 1, 0}}) {
    EXPECT_EQ(frame_after(c.work_ms), c.rate) << c.work_ms << " ms of work";
    EXPECT_EQ(slept, c.slept_ms) << c.work_ms << " ms of work";
  }
  // A second screen restarts the first-frame rule.
  hvx3d_frame_clock_restart();
  EXPECT_EQ(frame_after(500), 60);
}

// A loop that renders in 2 ms runs at one frame per 16 ms, every frame: the
// sleep of one frame is not counted into the next.
TEST(FrameClock, AFastLoopIsHeldToTheFramePeriodEveryFrame) {
  hvx3d_clock() = {fake_ticks, fake_sleep};
  fake_now = 100;
  hvx3d_frame_clock_restart();
  frame_after(2);
  const uint32_t start = fake_now;
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(frame_after(2), 500);
    EXPECT_EQ(slept, 14u) << "frame " << frame;
  }
  EXPECT_EQ(fake_now - start, 20u * 16u);
}

}  // namespace
