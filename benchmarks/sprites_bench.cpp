// A frame of 200 textured 32 x 32 sprites against the same quads drawn with
// raw immediate-mode OpenGL, in the same window with the same texture.
#include <benchmark/benchmark.h>
#include <halvex.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "3d/engine/gl.h"
#include "3d/engine/tables.h"

namespace {

// Both benchmarks draw the same quads at the same positions in one shared window, between the same
// begin and end calls, so only the cost of the drawing itself differs. Setting up the window and
// sprites happens once, before timing. Each frame ends with glFinish, which makes the time include
// the GL work and not just the queuing of commands.
constexpr int kSprites = 100;  // each drawn twice a frame
constexpr int kDraws = 200;
constexpr int kSide = 32;

int32_t g_screen[2];
int32_t g_sprites[kSprites];

// A 32 x 32 texture of the project's own: a diagonal gradient.
std::string write_texture() {
  const auto path = std::filesystem::temp_directory_path() / "hvx3d_bench_sprite.tga";
  // An 18-byte TGA header: type 2 is uncompressed true colour, bytes 12 and 14 are the low halves
  // of width and height, and 16 is the bits per pixel.
  std::string file(18, '\0');
  file[2] = 2;
  file[12] = kSide;
  file[14] = kSide;
  file[16] = 24;
  for (int y = 0; y < kSide; ++y) {
    // TGA stores blue, green, red. The largest values are 8 x 31 and 4 x 62, both 248, so each
    // fits in a byte.
    for (int x = 0; x < kSide; ++x) file += {char(8 * x), char(8 * y), char(4 * (x + y))};
  }
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // sprite loads it.
  std::ofstream(path, std::ios::binary) << file;
  return path.string();
}

bool set_up() {
  static bool ready = false;
  if (ready) return true;
  if (C3DScreen_CreateWindowed(g_screen, 20, 20, 640, 480, 0, "sprites") != 0) return false;
  const std::string texture = write_texture();
  for (int32_t& sprite : g_sprites) {
    if (C3DSprite_Load(&sprite, g_screen, texture.c_str(), kSide, kSide, 1) != 0) return false;
  }
  // Only after the last load, since every sprite reads the file anew.
  std::filesystem::remove(texture);
  ready = true;
  return true;
}

// Sprite 0 is drawn at (0, 0) for i = 0 and at (100, 20) for i = 100, so its two draws don't
// coincide.
float x_of(int i) { return static_cast<float>((i * 37) % 600); }
float y_of(int i) { return static_cast<float>((i * 53) % 440); }

void BM_Frame200Sprites_Halvex(benchmark::State& state) {
  if (!set_up()) return state.SkipWithError("no 3D screen");
  for (auto _ : state) {
    C3DScreen_Begin2D(g_screen);
    for (int i = 0; i < kDraws; ++i) {
      int32_t* sprite = &g_sprites[i % kSprites];
      C3DSprite_SetPosition(sprite, x_of(i), y_of(i));
      C3DSprite_Draw(sprite);
    }
    C3DScreen_End2D(g_screen);
    glFinish();
  }
}
BENCHMARK(BM_Frame200Sprites_Halvex)->Repetitions(5)->ReportAggregatesOnly(true);

// The same triangles, texture state and blending, written straight to GL.
void BM_Frame200Sprites_RawGl(benchmark::State& state) {
  if (!set_up()) return state.SkipWithError("no 3D screen");
  // The sprite handle indexes the library's own table. One texture does for all quads here because
  // every sprite was loaded from the same file.
  const GLuint texture = g_sprite[g_sprites[0]].texture;
  const float s = kSide;
  for (auto _ : state) {
    C3DScreen_Begin2D(g_screen);
    for (int i = 0; i < kDraws; ++i) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glColor4f(1, 1, 1, 1);
      glPushMatrix();
      glTranslatef(x_of(i), y_of(i), 0);
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      // Two triangles per quad, split along the diagonal from (0, 0) to (s, s).
      glBegin(GL_TRIANGLES);
      glTexCoord2f(0, 0), glVertex2f(0, 0);
      glTexCoord2f(1, 0), glVertex2f(s, 0);
      glTexCoord2f(1, 1), glVertex2f(s, s);
      glTexCoord2f(0, 0), glVertex2f(0, 0);
      glTexCoord2f(1, 1), glVertex2f(s, s);
      glTexCoord2f(0, 1), glVertex2f(0, s);
      glEnd();
      // State is undone after each quad and set again for the next, not once per frame.
      glBindTexture(GL_TEXTURE_2D, 0);
      glDisable(GL_TEXTURE_2D);
      glPopMatrix();
      glDisable(GL_BLEND);
    }
    C3DScreen_End2D(g_screen);
    glFinish();
  }
}
BENCHMARK(BM_Frame200Sprites_RawGl)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
