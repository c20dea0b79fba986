// The 2D screen attached to a 640 x 480 program window, against GDI and
// GDI+ doing the same drawing by hand into a DIB section shown on the same
// window: a full frame (written pixels, 100 rectangles), 200 alpha sprites,
// 50 rotated sprites.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <benchmark/benchmark.h>

#include <halvex.h>

#include <vector>

#include "screen2d/win32/w32_image_files.h"

namespace {

// Times the same scenes drawn through the library's screen and by GDI or GDI+ into a memory
// bitmap, so that paired results can be compared. Each benchmark opens its own AttachedWindow and
// does its loading before the timed loop. The manual side adds a ManualBuffer, which it draws into
// and copies to the window. Both sides take positions from spot_x and spot_y and sprite pixels
// from one PNG. Library frames end in FLIP, manual ones in show and pump.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSprite = 32;
constexpr float kAngle = 0.5f;

void pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// A program window whose client area is 640 x 480, with the screen attached.
struct AttachedWindow {
  AttachedWindow() {
    handle = hvx_openwindow(10, 10, kWidth, kHeight, 0, 0, "bench", nullptr);
    // Handles the messages queued by the window's creation before its client size is read and the
    // screen is attached.
    pump();
    hwnd = static_cast<HWND>(hvx_lookup_window_platform(handle));
    RECT client{};
    GetClientRect(hwnd, &client);
    width = client.right;
    height = client.bottom;
    ATTACHSCREEN(handle, 0, 0);
  }
  ~AttachedWindow() {
    CLOSESCREEN();
    hvx_closewindow(handle);
  }
  int32_t handle;
  HWND hwnd;
  int width, height;
};

// The hand-made side: a DIB section in a memory context, blitted to the window.
struct ManualBuffer {
  explicit ManualBuffer(const AttachedWindow& w) : window(w) {
    BITMAPINFO info{};
    // The negative height makes the rows run top-down, so bits[0] is the top left pixel and clear
    // can treat the bitmap as one flat array of 32-bit words.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w.width, -w.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    old = SelectObject(dc, bitmap);
  }
  ~ManualBuffer() {
    // A bitmap cannot be deleted while it is selected into a device context, so the original one
    // goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void clear(uint32_t word) {
    for (int i = 0; i < window.width * window.height; ++i) bits[i] = word;
  }
  void show() {
    HDC target = GetDC(window.hwnd);
    BitBlt(target, 0, 0, window.width, window.height, dc, 0, 0, SRCCOPY);
    ReleaseDC(window.hwnd, target);
    // GDI batches calls per thread; flushing makes the blit's cost fall inside the iteration that
    // issued it.
    GdiFlush();
  }
  // Held by reference, so the window must be declared before the buffer and outlive it.
  const AttachedWindow& window;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  uint32_t* bits = nullptr;
};

// Scatters sprites in a repeatable pattern that keeps a 32-pixel sprite wholly within 640 x 480:
// for i = 20, 740 % 608 gives x = 132 and 1060 % 448 gives y = 164.
int spot_x(int i) { return (i * 37) % (kWidth - kSprite); }
int spot_y(int i) { return (i * 53) % (kHeight - kSprite); }

void BM_LibraryFullFrame(benchmark::State& state) {
  AttachedWindow window;
  for (auto _ : state) {
    FILLSCREEN(0x102030);
    for (int x = 0; x < window.width; ++x) WritePixel(x, 7, 0xFFFFFF);
    for (int i = 0; i < 100; ++i) DrawRect(spot_x(i), spot_y(i), 24, 16, 0x208040);
    FLIP(1);
  }
}
BENCHMARK(BM_LibraryFullFrame);

// The library's frame by hand: background, the written row, 100 filled
// rectangles, one blit.
void BM_GdiBlitFrame(benchmark::State& state) {
  AttachedWindow window;
  ManualBuffer buffer(window);
  for (auto _ : state) {
    buffer.clear(0xFF102030);
    for (int x = 0; x < window.width; ++x) buffer.bits[7 * window.width + x] = 0xFFFFFFFFu;
    HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x80, 0x40));
    for (int i = 0; i < 100; ++i) {
      RECT area{spot_x(i), spot_y(i), spot_x(i) + 24, spot_y(i) + 16};
      FillRect(buffer.dc, &area, brush);
    }
    DeleteObject(brush);
    buffer.show();
    pump();
  }
}
BENCHMARK(BM_GdiBlitFrame);

// A 32 x 32 PNG with an alpha ramp, written once for both sides.
const char* alpha_png() {
  static hvxtest::screen2d::TempImage* file = [] {
    hvxtest::screen2d::Image image{kSprite, kSprite, {}};
    // Alpha grows by 8 per column, from 0 at the left to 248 at x = 31, so no pixel is fully
    // opaque.
    for (int y = 0; y < kSprite; ++y)
      for (int x = 0; x < kSprite; ++x)
        image.pixels.push_back((static_cast<uint32_t>(x * 8) << 24) | 0xC04020u);
    return new hvxtest::screen2d::TempImage("hvx_bench_sprite.png", png_bytes(image));
  }();
  return file->path();
}

// The same file for GDI+ by hand, with GDI+ started (once).
const wchar_t* alpha_png_wide() {
  // GDI+ must be running before a Bitmap is constructed; callers pass this function's result to
  // the constructor, so the start-up here comes first.
  static std::vector<wchar_t> wide = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    std::vector<wchar_t> path(MAX_PATH);
    MultiByteToWideChar(CP_ACP, 0, alpha_png(), -1, path.data(), MAX_PATH);
    return path;
  }();
  return wide.data();
}

void library_sprites(benchmark::State& state, int count, float angle) {
  AttachedWindow window;
  std::vector<hvx_sprite*> sprites;
  for (int i = 0; i < count; ++i) {
    sprites.push_back(LoadSprite(alpha_png(), 0, 0, 1));
    SpriteAngle(sprites.back(), angle);
  }
  for (auto _ : state) {
    FILLSCREEN(0x102030);
    for (int i = 0; i < count; ++i) DrawSpriteXY(sprites[static_cast<size_t>(i)], spot_x(i), spot_y(i));
    FLIP(1);
  }
  for (hvx_sprite* sprite : sprites) FreeSprite(sprite);
}

void BM_LibraryAlphaSprites200(benchmark::State& state) { library_sprites(state, 200, 0); }
BENCHMARK(BM_LibraryAlphaSprites200);

void BM_GdiAlphaBlend200(benchmark::State& state) {
  AttachedWindow window;
  ManualBuffer buffer(window);
  std::vector<HDC> dcs;
  std::vector<HBITMAP> bitmaps;
  {
    Gdiplus::Bitmap image(alpha_png_wide());
    for (int i = 0; i < 200; ++i) {
      BITMAPINFO info{};
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSprite, -kSprite, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
      void* bits = nullptr;
      HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
      Gdiplus::BitmapData data{};
      data.Width = data.Height = kSprite;
      data.Stride = kSprite * 4;
      data.PixelFormat = PixelFormat32bppPARGB;
      data.Scan0 = bits;
      Gdiplus::Rect rect(0, 0, kSprite, kSprite);
      // With the user-buffer flag GDI+ writes straight into the DIB section's bits through Scan0,
      // converted to premultiplied colour, which AlphaBlend requires for AC_SRC_ALPHA.
      image.LockBits(&rect, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                     PixelFormat32bppPARGB, &data);
      image.UnlockBits(&data);
      HDC dc = CreateCompatibleDC(nullptr);
      SelectObject(dc, bitmap);
      dcs.push_back(dc);
      bitmaps.push_back(bitmap);
    }
  }
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  for (auto _ : state) {
    buffer.clear(0xFF102030);
    for (int i = 0; i < 200; ++i)
      AlphaBlend(buffer.dc, spot_x(i), spot_y(i), kSprite, kSprite, dcs[static_cast<size_t>(i)], 0,
                 0, kSprite, kSprite, blend);
    buffer.show();
    pump();
  }
  for (size_t i = 0; i < dcs.size(); ++i) {
    DeleteDC(dcs[i]);
    DeleteObject(bitmaps[i]);
  }
}
BENCHMARK(BM_GdiAlphaBlend200);

void BM_LibraryRotatedSprites50(benchmark::State& state) { library_sprites(state, 50, kAngle); }
BENCHMARK(BM_LibraryRotatedSprites50);

void BM_GdipRotated50(benchmark::State& state) {
  AttachedWindow window;
  ManualBuffer buffer(window);
  std::vector<Gdiplus::Bitmap*> images;
  for (int i = 0; i < 50; ++i) images.push_back(new Gdiplus::Bitmap(alpha_png_wide()));
  float degrees = kAngle * 180.0f / 3.14159265358979f;
  for (auto _ : state) {
    buffer.clear(0xFF102030);
    for (int i = 0; i < 50; ++i) {
      Gdiplus::Graphics graphics(buffer.dc);
      graphics.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
      graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
      // GDI+ prepends each transform, so the last one listed acts first: the sprite's centre moves
      // to the origin, is turned there, then moves to its spot. For i = 1 the spot (37, 53) puts
      // the centre at (53, 69).
      graphics.TranslateTransform(spot_x(i) + kSprite / 2.0f, spot_y(i) + kSprite / 2.0f);
      graphics.RotateTransform(degrees);
      graphics.TranslateTransform(-kSprite / 2.0f, -kSprite / 2.0f);
      graphics.DrawImage(images[static_cast<size_t>(i)], 0, 0, kSprite, kSprite);
    }
    buffer.show();
    pump();
  }
  for (Gdiplus::Bitmap* image : images) delete image;
}
BENCHMARK(BM_GdipRotated50);

}  // namespace

BENCHMARK_MAIN();
