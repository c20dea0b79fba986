// 3D screens as a program meets them: a real window with an OpenGL context,
// its pixels read back before the swap.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "3d/engine/camera_view.h"
#include "3d/engine/overlay_font.h"
#include "../screen_case.h"

namespace {

using hvx3dtest::Frame;
using hvx3dtest::kHeight;
using hvx3dtest::kWidth;
using hvx3dtest::Rgb;

TEST(Screen, WindowAtItsPlaceClearsAndReportsSixtyFirst) {
  int32_t screen[2] = {};
  const int32_t handle = hvx3dtest::open_screen(screen);
  ASSERT_EQ(handle, 1);
  EXPECT_EQ(static_cast<uint32_t>(screen[1]), 0x80000001u);

  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_TRUE(hvx3dtest::client_place(handle, &x, &y, &width, &height));
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  EXPECT_EQ(hvx3dtest::title_of(handle), "Flight");

  void* orange = RGBA(255, 128, 0, 255);
  ASSERT_EQ(C3DScreen_Clear(screen, orange), 0);
  EXPECT_EQ(Frame(kWidth, kHeight).at(320, 240), (Rgb{255, 128, 0}));
  EXPECT_EQ(C3DScreen_Clear(screen, nullptr), -1);
  EXPECT_EQ(Frame(kWidth, kHeight).at(10, 10), (Rgb{255, 128, 0}));
  EXPECT_EQ(C3DScreen_RenderScene(screen), 60);

  // The window value centres the window; the bare number is no window.
  EXPECT_EQ(hvx3d_centerwindow(handle), 0);
  hvx_centerwindow(screen[1]);
  EXPECT_TRUE(hvxtest::wait_until(
      [&] {
        hvx3dtest::client_place(handle, &x, &y, &width, &height);
#ifdef _WIN32
        RECT outer{};
        GetWindowRect(hvx3dtest::native_window(handle), &outer);
        return x == (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2;
#else
        return x == (1280 - kWidth) / 2 && y == (1024 - kHeight) / 2;
#endif
      },
      5000, hvx3dtest::pump));

  EXPECT_EQ(C3DScreen_CreateWindowed(screen, 0, 0, 0, 480, 0, nullptr), -1);
  EXPECT_EQ(C3DScreen_CreateWindowed(screen, 0, 0, 640, 16385, 0, nullptr), -1);
  EXPECT_EQ(screen[0], 1);
}

TEST(Screen, PrimitivesShowTheirColours) {
  int32_t screen[2] = {}, camera = 0, box = 0, sphere = 0;
  hvx3dtest::open_screen(screen);
  ASSERT_EQ(C3DCamera_Create(&camera, screen), 0);

  // Inside the box every wall faces the camera and shows white.
  ASSERT_EQ(C3DMesh_CreateBox(&box, screen, nullptr, nullptr, nullptr), 0);
  hvx3dtest::begin(screen, &camera);
  ASSERT_EQ(C3DMesh_Draw(&box), 0);
  {
    const Frame frame(kWidth, kHeight);
    int not_white = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) not_white += frame.at(x, y) == Rgb{255, 255, 255} ? 0 : 1;
    }
    EXPECT_EQ(not_white, 0);
  }

  // A sphere shows the default colour until its vertex colours are used.
  ASSERT_EQ(C3DMesh_CreateSphere(&sphere, screen, 16, 1.0), 0);
  ASSERT_EQ(C3DCamera_Position(&camera, 0, 0, 5), 0);
  ASSERT_EQ(C3DCamera_LookAt(&camera, 0, 0, 0), 0);
  hvx3dtest::begin(screen, &camera);
  C3DMesh_Draw(&sphere);
  EXPECT_EQ(Frame(kWidth, kHeight).at(320, 240), (Rgb{140, 166, 115}));
  ASSERT_EQ(C3DMesh_UseVertexColor(&sphere, 1), 0);
  hvx3dtest::begin(screen, &camera);
  C3DMesh_Draw(&sphere);
  EXPECT_EQ(Frame(kWidth, kHeight).at(320, 240), (Rgb{115, 140, 191}));

  // Lit from above, the top is brighter than the bottom.
  const int32_t on = 1;
  ASSERT_EQ(C3DMesh_EnableLighting(&sphere, &on), 0);
  hvx3dtest::begin(screen, &camera);
  C3DMesh_Draw(&sphere);
  {
    const Frame frame(kWidth, kHeight);
    const Rgb top = frame.at(320, 240 - 60), bottom = frame.at(320, 240 + 60);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 60) << top << bottom;
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  }
}

TEST(Screen, ProgrammedTriangleHasRedGreenAndBlueCorners) {
  int32_t screen[2] = {}, camera = 0, mesh = 0;
  hvx3dtest::open_screen(screen);
  ASSERT_EQ(C3DCamera_Create(&camera, screen), 0);
  ASSERT_EQ(C3DCamera_Position(&camera, 0, 0, 3), 0);
  ASSERT_EQ(C3DMesh_CreateMesh(&mesh, screen, 3, 6, 0x100), 0);
  auto* vertices = reinterpret_cast<unsigned char*>(
      static_cast<uintptr_t>(C3DMesh_LockVertexBuffer(&mesh)));
  auto* indices =
      reinterpret_cast<uint16_t*>(static_cast<uintptr_t>(C3DMesh_LockIndexBuffer(&mesh)));
  ASSERT_NE(vertices, nullptr);
  ASSERT_NE(indices, nullptr);
  const float corners[3][3] = {{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
  const uint32_t colours[3] = {0x000000FFu, 0x0000FF00u, 0x00FF0000u};
  for (int v = 0; v < 3; ++v) {
    std::memcpy(vertices + 48 * v, corners[v], sizeof corners[v]);
    std::memcpy(vertices + 48 * v + 24, &colours[v], sizeof colours[v]);
  }
  // The second triangle names vertex 3, which does not exist, and is skipped.
  const uint16_t order[6] = {0, 1, 2, 0, 2, 3};
  std::memcpy(indices, order, sizeof order);
  EXPECT_EQ(C3DMesh_UnlockVertexBuffer(&mesh), 0);
  EXPECT_EQ(C3DMesh_UnlockIndexBuffer(&mesh), 0);

  hvx3dtest::begin(screen, &camera);
  ASSERT_EQ(C3DMesh_Draw(&mesh), 0);
  const Frame frame(kWidth, kHeight);
  // Corners at distance 3 with a 60-degree view: 1 unit is about 138 pixels.
  const Rgb near_red = frame.at(320 - 120, 240 + 125);
  const Rgb near_green = frame.at(320 + 120, 240 + 125);
  const Rgb near_blue = frame.at(320, 240 - 125);
  EXPECT_GT(near_red.r, 180) << near_red;
  EXPECT_GT(near_green.g, 180) << near_green;
  EXPECT_GT(near_blue.b, 180) << near_blue;
  EXPECT_EQ(frame.at(320 - 100, 240 - 100), (Rgb{0, 0, 0}));
}

struct Extent {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  int width() const { return right - left + 1; }
  int centre_x() const { return (left + right) / 2; }
  int centre_y() const { return (top + bottom) / 2; }
};

Extent lit_extent() {
  const Frame frame(kWidth, kHeight);
  Extent extent;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (frame.at(x, y) == Rgb{0, 0, 0}) continue;
      extent.left = std::min(extent.left, x), extent.right = std::max(extent.right, x);
      extent.top = std::min(extent.top, y), extent.bottom = std::max(extent.bottom, y);
    }
  }
  return extent;
}

TEST(Screen, CameraLooksWhereItAimsAndMovesForward) {
  int32_t screen[2] = {}, camera = 0, sphere = 0;
  hvx3dtest::open_screen(screen);
  ASSERT_EQ(C3DCamera_Create(&camera, screen), 0);
  ASSERT_EQ(C3DMesh_CreateSphere(&sphere, screen, 16, 1.0), 0);
  const int sides[4][3] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}};
  for (const auto& side : sides) {
    SCOPED_TRACE(testing::Message() << side[0] << ", " << side[2]);
    C3DCamera_Position(&camera, side[0], side[1], side[2]);
    C3DCamera_LookAt(&camera, 0, 0, 0);
    hvx3dtest::begin(screen, &camera);
    C3DMesh_Draw(&sphere);
    const Extent extent = lit_extent();
    ASSERT_GT(extent.width(), 10);
    EXPECT_NEAR(extent.centre_x(), kWidth / 2, 2);
    EXPECT_NEAR(extent.centre_y(), kHeight / 2, 2);
  }
  const int far_width = lit_extent().width();
  ASSERT_EQ(C3DCamera_Move(&camera, 0.0, 4.0), 0);
  hvx3dtest::begin(screen, &camera);
  C3DMesh_Draw(&sphere);
  const Extent nearer = lit_extent();
  EXPECT_GT(nearer.width(), far_width * 3 / 2);
  EXPECT_NEAR(nearer.centre_x(), kWidth / 2, 2);

  double loaded[16], expected[16];
  glGetDoublev(GL_PROJECTION_MATRIX, loaded);
  hvx3d_projection_matrix(&g_cam[camera], kWidth, kHeight, expected);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(loaded[i], expected[i], 1e-6) << i;
  int32_t no_camera = 0;
  EXPECT_EQ(C3DScreen_BeginScene(screen, &no_camera), -1);
  EXPECT_EQ(C3DScreen_BeginScene(screen, nullptr), -1);
}

TEST(Overlay, GlyphRowsInBlocksAndBlankCells) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  void* black = RGBA(0, 0, 0, 255);
  C3DScreen_Clear(screen, black);
  glDisable(GL_LIGHTING);
  ASSERT_EQ(C3DScreen_RenderText(screen, 10, 20, "0\x01", nullptr), 0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(C3DScreen_RenderText(screen, 0, 0, nullptr, nullptr), -1);

  const Frame frame(kWidth, kHeight);
  const hvx3d_glyph_metrics metrics = hvx3d_platform_glyph_metrics;
  const uint8_t rows[8] = {0x3C, 0x66, 0x6E, 0x76, 0x66, 0x66, 0x3C, 0x00};
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const bool lit = rows[row] & (0x80 >> column);
      for (int dy = 0; dy < metrics.scale; ++dy) {
        for (int dx = 0; dx < metrics.scale; ++dx) {
          const Rgb seen = frame.at(10 + column * metrics.scale + dx, 20 + row * metrics.scale + dy);
          ASSERT_EQ(seen, lit ? (Rgb{255, 255, 255}) : (Rgb{0, 0, 0}))
              << "row " << row << " column " << column;
        }
      }
    }
  }
  for (int y = 20; y < 20 + 8 * metrics.scale; ++y) {
    for (int x = 10 + metrics.advance; x < 10 + 2 * metrics.advance; ++x) {
      ASSERT_EQ(frame.at(x, y), (Rgb{0, 0, 0})) << x << ", " << y;
    }
  }

  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  ASSERT_EQ(C3DScreen_Begin2D(screen), 0);
  ASSERT_EQ(C3DScreen_End2D(screen), 0);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

struct ColourOperand {
  const char* name;
  const void* colour;
  Rgb text;          // the colour the overlay is drawn in
  int32_t cleared;   // what C3DScreen_Clear answers
};

const unsigned char kGreenBytes[4] = {0, 255, 0, 255};

const ColourOperand kColourOperands[] = {
    {"Null", nullptr, {255, 255, 255}, -1},
    {"SmallNumber", reinterpret_cast<const void*>(0x10), {255, 255, 255}, -1},
    {"EndOfTheLowestPages", reinterpret_cast<const void*>(0xFFFE), {255, 255, 255}, -1},
    {"ReadableBytes", kGreenBytes, {0, 255, 0}, 0},
};

class OverlayColour : public ::testing::TestWithParam<ColourOperand> {};

// A colour that cannot be read is no colour: the text is white and the
// clear is refused, without touching the address.
TEST_P(OverlayColour, IsReadOnlyWhenReadable) {
  const ColourOperand& c = GetParam();
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  void* black = RGBA(0, 0, 0, 255);
  ASSERT_EQ(C3DScreen_Clear(screen, black), 0);
  EXPECT_EQ(C3DScreen_Clear(screen, c.colour), c.cleared);
  if (c.cleared != 0) {
    EXPECT_EQ(Frame(kWidth, kHeight).at(5, 5), (Rgb{0, 0, 0}));
  }
  C3DScreen_Clear(screen, black);
  ASSERT_EQ(C3DScreen_RenderText(screen, 10, 20, "0", c.colour), 0);
  // Row 0 of "0" lights columns 2 to 5.
  EXPECT_EQ(Frame(kWidth, kHeight).at(10 + 2 * hvx3d_platform_glyph_metrics.scale, 20), c.text);
}

INSTANTIATE_TEST_SUITE_P(Operands, OverlayColour, ::testing::ValuesIn(kColourOperands),
                         [](const auto& info) { return std::string(info.param.name); });

// Text at the ends of the int32 range lies off the screen: positions
// saturate instead of wrapping round onto it.
TEST(Overlay, TextAtTheEndsOfTheRangeDrawsNothingOnScreen) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  void* black = RGBA(0, 0, 0, 255);
  const std::string wide(64, '0');
  for (auto [x, y] : {std::pair{INT32_MAX, INT32_MAX}, std::pair{INT32_MAX, 20},
                      std::pair{INT32_MIN, INT32_MIN}, std::pair{INT32_MAX - 100, 20}}) {
    C3DScreen_Clear(screen, black);
    ASSERT_EQ(C3DScreen_RenderText(screen, x, y, wide.c_str(), nullptr), 0);
    const Frame frame(kWidth, kHeight);
    int lit = 0;
    for (int py = 0; py < kHeight; py += 2)
      for (int px = 0; px < kWidth; px += 2) lit += frame.at(px, py) != Rgb{0, 0, 0};
    EXPECT_EQ(lit, 0) << x << ", " << y;
  }
}

}  // namespace
