// Sprites and their textures as a program meets them: drawn in 2D mode at
// the top-left corner, one texel a pixel, read back from the screen.
#include <halvex/scene3d.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "3d/readers/corpus_files.h"
#include "../screen_case.h"

namespace fs = std::filesystem;

namespace {

using hvx3dtest::Frame;
using hvx3dtest::kHeight;
using hvx3dtest::kWidth;
using hvx3dtest::Rgb;

constexpr Rgb kUntextured = {140, 115, 89};

// Draws the sprite alone on black in 2D mode and reads the frame back.
Frame draw_alone(int32_t* screen, int32_t* sprite) {
  static void* black = RGBA(0, 0, 0, 255);
  C3DScreen_Clear(screen, black);
  C3DScreen_Begin2D(screen);
  EXPECT_EQ(C3DSprite_Draw(sprite), 0);
  Frame frame(kWidth, kHeight);
  C3DScreen_End2D(screen);
  C3DScreen_RenderScene(screen);
  return frame;
}

struct Pixel {
  int x, y;
  Rgb rgb;
};

struct TextureCase {
  const char* file;
  int width, height;
  std::vector<Pixel> pixels;
};

const TextureCase kTextures[] = {
    {"dxt1-rgb-4bbp-noalpha_MipMaps-1.dds", 256, 256,
     {{0, 0, {0, 107, 255}}, {0, 255, {0, 53, 125}}, {255, 255, {255, 255, 255}},
      {40, 72, {0, 0, 0}}, {0, 152, {0, 80, 189}}, {104, 255, {0, 26, 62}}}},
    {"dxt1.dds", 3, 2,
     {{0, 0, {222, 174, 180}}, {1, 0, {205, 255, 115}}, {2, 0, {222, 174, 180}},
      {0, 1, {205, 255, 115}}, {1, 1, {222, 174, 180}}, {2, 1, {205, 255, 115}}}},
    {"bgrx8unorm.dds", 3, 2,
     {{0, 0, {222, 173, 181}}, {1, 0, {202, 254, 119}}, {2, 0, {222, 173, 181}},
      {0, 1, {202, 254, 119}}, {1, 1, {222, 173, 181}}, {2, 1, {202, 254, 119}}}},
    {"200x32_rgb_bl_raw.tga", 200, 32,
     {{0, 0, {9, 41, 4}}, {0, 31, {8, 49, 3}}, {168, 3, {164, 254, 245}}, {62, 31, {240, 132, 42}},
      {125, 19, {125, 77, 185}}, {181, 0, {104, 221, 71}}}},
    {"tga_id_field.tga", 100, 100,
     {{0, 0, {255, 255, 255}}, {0, 99, {255, 255, 255}}, {37, 40, {0, 0, 0}},
      {46, 40, {102, 102, 102}}, {34, 40, {163, 163, 163}}, {43, 37, {212, 212, 212}}}},
};

TEST(ContentSprites, CorpusTexturesShowEveryTexelAsItsPixel) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  for (const TextureCase& c : kTextures) {
    SCOPED_TRACE(c.file);
    int32_t sprite = 0;
    const std::string path = hvxtest::corpus_path(c.file);
    ASSERT_EQ(C3DSprite_Load(&sprite, screen, path.c_str(), c.width, c.height, 1), 0);
    EXPECT_EQ(g_sprite[sprite].texture_width, c.width);
    EXPECT_EQ(g_sprite[sprite].texture_height, c.height);
    const Frame frame = draw_alone(screen, &sprite);
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(frame.at(p.x, p.y), p.rgb) << "at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_EQ(frame.at(c.width, c.height), (Rgb{0, 0, 0}));
  }
}

// Files the decoders refuse, and paths that name none: the message, once,
// and the untextured sprite.
TEST(ContentSprites, RefusedTexturesLeaveTheSpriteUntexturedWithAMessage) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  const std::vector<std::string> paths = {
      hvxtest::corpus_path("bc1.dds"), hvxtest::corpus_path("200x32_rgb_bl_rle.tga"),
      hvxtest::corpus_path("200x32_rgba_tl_raw.tga"), hvxtest::corpus_path("rgb24.bmp"),
      hvxtest::corpus_path("missing.dds"), hvxtest::corpus_path("")};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    int32_t sprite = 0;
    testing::internal::CaptureStderr();
    ASSERT_EQ(C3DSprite_Load(&sprite, screen, path.c_str(), 32, 32, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "hvx_3d: C3DSprite_Load could not load texture: " + path + "\n");
    EXPECT_EQ(g_sprite[sprite].texture, 0u);
    EXPECT_EQ(draw_alone(screen, &sprite).at(16, 16), kUntextured);
  }
  // Without a live screen there is no context to upload into.
  int32_t sprite = 0;
  const std::string good = hvxtest::corpus_path("dxt1.dds");
  testing::internal::CaptureStderr();
  ASSERT_EQ(C3DSprite_Load(&sprite, nullptr, good.c_str(), 0, 0, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "hvx_3d: C3DSprite_Load could not load texture: " + good + "\n");
  EXPECT_EQ(g_sprite[sprite].frame_width, 64);
  EXPECT_EQ(g_sprite[sprite].frame_count, 1);
  testing::internal::CaptureStderr();
  ASSERT_EQ(C3DSprite_Load(&sprite, screen, "", 8, 8, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A 256 x 64 texture of four 64-pixel columns: red, green, blue, white.
std::string four_frame_texture() {
  const fs::path path = fs::temp_directory_path() / "hvx3d_four_frames.tga";
  std::string file(18, '\0');
  file[2] = 2;
  file[12] = 0;
  file[13] = 1;  // width 256
  file[14] = 64;
  file[16] = 24;
  const unsigned char bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) file.append(reinterpret_cast<const char*>(bgr[x / 64]), 3);
  }
  std::ofstream(path, std::ios::binary) << file;
  return path.string();
}

TEST(ContentSprites, FramesComeFromTheirColumnClampedToTheCount) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  int32_t sprite = 0;
  const std::string texture = four_frame_texture();
  ASSERT_EQ(C3DSprite_Load(&sprite, screen, texture.c_str(), 64, 64, 4), 0);
  fs::remove(texture);
  const Rgb colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  const struct {
    double frame;
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2.9, 2}, {-3, 0}, {10, 3}, {NAN, 0}, {INFINITY, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    ASSERT_EQ(C3DSprite_SetFrame(&sprite, c.frame), 0);
    EXPECT_EQ(draw_alone(screen, &sprite).at(32, 32), colours[c.shown]);
  }
}

bool close_to(Rgb seen, Rgb expected) {
  return std::abs(seen.r - expected.r) <= 1 && std::abs(seen.g - expected.g) <= 1 &&
         std::abs(seen.b - expected.b) <= 1;
}

TEST(ContentSprites, UntexturedColoursByFrameTintedAndRotatedAboutTheCentre) {
  int32_t screen[2] = {};
  hvx3dtest::open_screen(screen);
  int32_t sprite = 0;
  ASSERT_EQ(C3DSprite_Load(&sprite, screen, nullptr, 64, 16, 16), 0);
  ASSERT_EQ(C3DSprite_SetPosition(&sprite, 100, 100), 0);
  EXPECT_EQ(draw_alone(screen, &sprite).at(132, 108), kUntextured);
  ASSERT_EQ(C3DSprite_SetFrame(&sprite, 5), 0);  // (0.7, 0.55, 0.35)
  EXPECT_PRED2(close_to, draw_alone(screen, &sprite).at(132, 108), (Rgb{179, 140, 89}));
  ASSERT_EQ(C3DSprite_SetFrame(&sprite, 0), 0);

  // Alpha 0 is opaque; 0x80 about half.
  ASSERT_EQ(C3DSprite_SetModulateColor(&sprite, 0x00FFFFFF), 0);
  EXPECT_EQ(draw_alone(screen, &sprite).at(132, 108), kUntextured);
  ASSERT_EQ(C3DSprite_SetModulateColor(&sprite, static_cast<int32_t>(0x80FFFFFFu)), 0);
  EXPECT_PRED2(close_to, draw_alone(screen, &sprite).at(132, 108), (Rgb{70, 58, 45}));
  ASSERT_EQ(C3DSprite_SetModulateColor(&sprite, 0x0000FF), 0);  // red only
  EXPECT_EQ(draw_alone(screen, &sprite).at(132, 108), (Rgb{140, 0, 0}));
  ASSERT_EQ(C3DSprite_SetModulateColor(&sprite, -1), 0);

  // A quarter turn about the bar's own centre stands it upright.
  ASSERT_EQ(C3DSprite_SetRotationCenter(&sprite, 32, 8), 0);
  ASSERT_EQ(C3DSprite_SetAngle(&sprite, 1.5707963267948966), 0);
  const Frame turned = draw_alone(screen, &sprite);
  EXPECT_EQ(turned.at(132, 80), kUntextured);
  EXPECT_EQ(turned.at(104, 108), (Rgb{0, 0, 0}));
  EXPECT_EQ(C3DSprite_SetAngle(nullptr, 0), -1);
  int32_t none = 0;
  EXPECT_EQ(C3DSprite_Draw(&none), -1);
}

}  // namespace
