// The 2D screen's FLIP against cairo painting the same pixels straight onto a
// window of the same size; both synced with the X server every frame.
// Run: DISPLAY=:N build/linux/benchmarks/screen2d_bench --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
// Ratio: median of BM_Flip* over median of its BM_Cairo* baseline.
#include <benchmark/benchmark.h>

#include <gdk/gdkx.h>

#include <cstdint>
#include <vector>

#include <halvex.h>

#include "screen2d/gtk/gtk_screen.h"

namespace {

// Two scenes, a full frame of pixels and 200 blended sprites, are each drawn once through the
// library's screen and once with plain cairo. The library side shares one screen, opened on first
// use, while each cairo benchmark opens and destroys its own window. Every frame ends with a wait
// for the X server, so the benchmarks measure wall-clock time: work done in the server's process
// would not show as CPU time here.
constexpr int kWidth = 640, kHeight = 480, kSprites = 200, kSide = 32;

using Painter = gboolean (*)(GtkWidget*, cairo_t*, gpointer);

// Paints the area now, outside the frame clock's pacing, and waits until the
// X server has the pixels.
void present(GtkWidget* area, Painter paint, gpointer data) {
  GdkWindow* window = gtk_widget_get_window(area);
  cairo_region_t* whole = gdk_window_get_visible_region(window);
  // Begin and end must pair up: the cairo context belongs to the drawing context and is valid only
  // between the two calls.
  GdkDrawingContext* context = gdk_window_begin_draw_frame(window, whole);
  paint(area, gdk_drawing_context_get_cairo_context(context), data);
  gdk_window_end_draw_frame(window, context);
  cairo_region_destroy(whole);
  XSync(GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(area)), False);
}

bool open_screen() {
  // Runs once, and a failure is remembered too, so later benchmarks skip without trying again.
  static bool open = [] {
    CREATESCREEN(kWidth, kHeight, 32, nullptr);
    // Waits at most 50 times 10 ms for the area to be mapped, and gives up early if the screen
    // failed to open.
    for (int i = 0; i < 50 && hvx_2d_screen().ok && !gtk_widget_get_mapped(hvx_2d_screen().area); ++i)
      Sleep(10);
    return hvx_2d_screen().ok;
  }();
  return open;
}

// The baseline's window: a drawing area of the screen's size.
struct CairoWindow {
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
};

CairoWindow cairo_window() {
  CairoWindow w;
  w.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  w.area = gtk_drawing_area_new();
  gtk_widget_set_size_request(w.area, kWidth, kHeight);
  gtk_container_add(GTK_CONTAINER(w.window), w.area);
  gtk_widget_show_all(w.window);
  // At most 100 rounds of 5 ms. The events are drained in each round so that GTK can process the
  // window's appearance while waiting.
  for (int i = 0; i < 100 && !gtk_widget_get_mapped(w.area); ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    g_usleep(5000);
  }
  return w;
}

// The pitch counts 32-bit words, not bytes, and may exceed the width. The top byte is forced to FF
// to keep each pixel opaque, and adding the frame number moves the pattern one pixel left per
// frame: x = 2 in frame 1 gives 0xFF030609.
void write_pattern(uint32_t* pixels, int pitch_words, int frame) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * pitch_words + x] = 0xFF000000u | ((x + frame) * 0x10203u);
}

// The moduli keep each rectangle on the 640 x 480 screen: x ends at 599 + 30 at most, y at 439 +
// 20. With i = 20 in frame 0 it lies at (140, 180) in RGB(40, 235, 90).
void add_rects(int frame) {
  for (int i = 0; i < 100; ++i) DrawRect((i * 37 + frame) % 600, (i * 53) % 440, 30, 20, RGB(i * 2, 255 - i, 90));
}

// The rectangles add_rects makes, drawn with cairo as the library draws its
// rectangle list.
void cairo_rects(cairo_t* cr, int frame) {
  for (int i = 0; i < 100; ++i) {
    cairo_set_source_rgb(cr, (i * 2) / 255.0, (255 - i) / 255.0, 90 / 255.0);
    cairo_rectangle(cr, (i * 37 + frame) % 600, (i * 53) % 440, 30, 20);
    cairo_fill(cr);
  }
}

// Run first: a frame with written pixels keeps its raster on screen until
// newer pixels come.
// The plain game frame: a background, 100 filled rectangles, FLIP.
void BM_FlipRects(benchmark::State& state) {
  if (!open_screen()) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    FILLSCREEN(RGB(0, 0, 40));
    add_rects(frame++);
    FLIP(0);  // paints and syncs
  }
}
BENCHMARK(BM_FlipRects)->Unit(benchmark::kMicrosecond)->UseRealTime();

gboolean paint_rects(GtkWidget*, cairo_t* cr, gpointer frame) {
  cairo_set_source_rgb(cr, 0, 0, 40 / 255.0);
  cairo_paint(cr);
  cairo_rects(cr, *static_cast<int*>(frame));
  return TRUE;
}

void BM_CairoRects(benchmark::State& state) {
  if (!gdk_display_get_default() && !gtk_init_check(nullptr, nullptr)) return state.SkipWithError("no display");
  CairoWindow w = cairo_window();
  int frame = 0;
  for (auto _ : state) {
    present(w.area, paint_rects, &frame);
    ++frame;
  }
  gtk_widget_destroy(w.window);
}
BENCHMARK(BM_CairoRects)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FlipFullFrame(benchmark::State& state) {
  if (!open_screen()) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    FILLSCREEN(0);
    // The program's writes are its own time, as for the baseline.
    state.PauseTiming();
    // GetBufferPitch() is in bytes, hence the division by 4.
    write_pattern(static_cast<uint32_t*>(GetBufferPointer()), GetBufferPitch() / 4, frame);
    WritePixel(0, 0, 0);
    state.ResumeTiming();
    add_rects(frame++);
    FLIP(0);  // paints and syncs
  }
}
BENCHMARK(BM_FlipFullFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

struct FullFrame {
  cairo_surface_t* image;
  int frame;
};

gboolean paint_full_frame(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* scene = static_cast<FullFrame*>(data);
  cairo_set_source_surface(cr, scene->image, 0, 0);
  cairo_paint(cr);
  cairo_rects(cr, scene->frame);
  return TRUE;
}

void BM_CairoFullFrame(benchmark::State& state) {
  if (!gdk_display_get_default() && !gtk_init_check(nullptr, nullptr)) return state.SkipWithError("no display");
  FullFrame scene{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), 0};
  CairoWindow w = cairo_window();
  for (auto _ : state) {
    // The pattern is the program's own time, as for the library.
    state.PauseTiming();
    write_pattern(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(scene.image)),
                  cairo_image_surface_get_stride(scene.image) / 4, scene.frame);
    cairo_surface_mark_dirty(scene.image);
    state.ResumeTiming();
    present(w.area, paint_full_frame, &scene);
    ++scene.frame;
  }
  gtk_widget_destroy(w.window);
  cairo_surface_destroy(scene.image);
}
BENCHMARK(BM_CairoFullFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Colours are stored unmultiplied as red, green, blue, alpha. Alpha and green both run from 0 to
// 255 and wrap, so the 1024 pixels hold four ramps of eight rows each, covering everything from
// clear to opaque.
hvx_sprite* alpha_sprite() {
  hvx_sprite* sprite = CreateSprite(kSide, kSide, 1);
  auto* pixels = static_cast<uint8_t*>(GetSpritePointer(sprite));
  for (int i = 0; i < kSide * kSide; ++i) {
    pixels[i * 4] = 250;
    pixels[i * 4 + 1] = static_cast<uint8_t>(i);
    pixels[i * 4 + 2] = 40;
    pixels[i * 4 + 3] = static_cast<uint8_t>(i % 256);
  }
  return sprite;
}

void BM_FlipSprites(benchmark::State& state) {
  if (!open_screen()) return state.SkipWithError("no display");
  std::vector<hvx_sprite*> sprites;
  // Eight separate sprites are cycled through, so consecutive draws use different images.
  for (int i = 0; i < 8; ++i) sprites.push_back(alpha_sprite());
  FLIP(0);  // the images become surfaces once
  int frame = 0;
  for (auto _ : state) {
    FILLSCREEN(RGB(20, 30, 40));
    for (int i = 0; i < kSprites; ++i)
      DrawSpriteXY(sprites[i % 8], (i * 41 + frame) % 600, (i * 29) % 440);
    ++frame;
    FLIP(0);  // paints and syncs
  }
  for (hvx_sprite* sprite : sprites) FreeSprite(sprite);
}
BENCHMARK(BM_FlipSprites)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Handed to the paint function through its untyped data pointer; the benchmark changes the frame
// between paints and frees the surfaces at the end.
struct SpriteScene {
  std::vector<cairo_surface_t*> surfaces;
  int frame = 0;
};

gboolean paint_sprites(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* scene = static_cast<SpriteScene*>(data);
  cairo_set_source_rgb(cr, 20 / 255.0, 30 / 255.0, 40 / 255.0);
  cairo_paint(cr);
  for (int i = 0; i < kSprites; ++i) {
    // Same order, positions and background as the library's sprite loop. The two must be changed
    // together, or the scenes stop being comparable.
    cairo_set_source_surface(cr, scene->surfaces[i % 8], (i * 41 + scene->frame) % 600, (i * 29) % 440);
    cairo_paint(cr);
  }
  return TRUE;
}

void BM_CairoSprites(benchmark::State& state) {
  if (!gdk_display_get_default() && !gtk_init_check(nullptr, nullptr)) return state.SkipWithError("no display");
  SpriteScene scene;
  for (int s = 0; s < 8; ++s) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    for (int i = 0; i < kSide * kSide; ++i) {
      uint32_t a = i % 256;
      // ARGB32 wants colours already multiplied by alpha, unlike the sprite's bytes. For i = 128
      // the alpha is 128, so 250, 128 and 40 become 125, 64 and 20: 0x807D4014.
      pixels[i] = (a << 24) | ((250 * a / 255) << 16) | (((i & 0xFF) * a / 255) << 8) | (40 * a / 255);
    }
    cairo_surface_mark_dirty(surface);
    scene.surfaces.push_back(surface);
  }
  CairoWindow w = cairo_window();
  for (auto _ : state) {
    ++scene.frame;
    present(w.area, paint_sprites, &scene);
  }
  gtk_widget_destroy(w.window);
  for (cairo_surface_t* surface : scene.surfaces) cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoSprites)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Comes first so that the library sees the command line before the benchmark library removes its
  // own flags from it.
  hvx_init(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
