// Each drawing primitive, read back from the canvas (GETPIXEL) and from the
// screen after the repaint.
#include <gtest/gtest.h>

#include <vector>

#include "support/gtk_canvas_window.h"
#include "screen2d/palette.h"

namespace {

using hvxtest::CanvasWindow;
using hvxtest::kWhite;

constexpr uint32_t kNone = 0xFFFFFFFFu;  // the program's -1
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

struct Probe {
  int x, y;
  uint32_t colour;
  bool differs = false;  // the pixel must differ from colour (partly covered)
};

struct PrimitiveCase {
  const char* name;
  void (*draw)(int32_t window);
  std::vector<Probe> probes;
};

void set_palette_entry_5() { hvx_2d_palette[5] = 0x123456; }

const PrimitiveCase kCases[] = {
    // A 1-pixel pen straddles y = 40: rows 39 and 40 are half covered.
    {"line_default_pen", [](int32_t w) { LINE(w, 10, 40, 110, 40, RGB(255, 0, 0)); },
     {{60, 40, kWhite, true}, {60, 39, kWhite, true}, {60, 41, kWhite}, {60, 38, kWhite}}},
    {"line_pen_width_2",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 2);
       LINE(w, 10, 40, 110, 40, RGB(255, 0, 0));
     },
     {{60, 39, kRed}, {60, 40, kRed}, {60, 41, kWhite}, {60, 38, kWhite}, {5, 40, kWhite},
      {115, 40, kWhite}}},
    {"line_pen_width_6",
     [](int32_t w) {
       SETLINESTYLE(w, 7, 6);
       LINE(w, 60, 10, 60, 110, RGB(255, 0, 0));
     },
     {{57, 50, kRed}, {62, 50, kRed}, {56, 50, kWhite}, {63, 50, kWhite}}},
    {"line_pen_width_below_1_is_1",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 0);
       LINE(w, 10, 40, 110, 40, RGB(255, 0, 0));
     },
     {{60, 40, kRed, true}, {60, 40, kWhite, true}, {60, 41, kWhite}}},
    {"circle_outline_ignores_pen_width",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 12);
       CIRCLE(w, 60, 60, 20, RGB(0, 0, 255), RGB(0, 255, 0));
     },
     {{73, 60, kBlue}, {79, 60, kGreen}, {83, 60, kWhite}}},
    {"rect_outline_only",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 2);
       hvx_rect(w, 20, 20, 40, 30, RGB(255, 0, 0), kNone);
     },
     {{19, 30, kRed}, {20, 30, kRed}, {59, 30, kRed}, {60, 30, kRed}, {40, 19, kRed},
      {21, 30, kWhite}, {40, 35, kWhite}, {18, 30, kWhite}}},
    {"rect_outline_and_fill",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 2);
       hvx_rect(w, 20, 20, 40, 30, RGB(255, 0, 0), RGB(0, 0, 255));
     },
     {{20, 30, kRed}, {21, 30, kBlue}, {40, 35, kBlue}, {18, 30, kWhite}}},
    {"rect_of_width_0_strokes_its_outline",
     [](int32_t w) {
       SETLINESTYLE(w, 0, 2);
       hvx_rect(w, 30, 20, 0, 30, RGB(255, 0, 0), RGB(0, 0, 255));
     },
     {{29, 30, kRed}, {30, 30, kRed}, {32, 30, kWhite}}},
    {"palette_reference",
     [](int32_t w) {
       set_palette_entry_5();
       hvx_rect(w, 0, 0, 50, 50, kNone, 0x01000005);
       SETLINESTYLE(w, 0, 2);
       LINE(w, 0, 80, 100, 80, 0x01000005);
       CIRCLE(w, 150, 60, 20, 0x01000005, 0x01000005);
     },
     {{25, 25, 0x123456}, {50, 80, 0x123456}, {150, 60, 0x123456}}},
    {"small_value_through_palette_at_8_bits",
     [](int32_t w) {
       set_palette_entry_5();
       hvx_2d_depth = 8;
       hvx_rect(w, 0, 0, 50, 50, kNone, 5);
       hvx_rect(w, 60, 0, 50, 50, kNone, 256);
     },
     {{25, 25, 0x123456}, {85, 25, 0x000100}}},
    {"small_value_is_a_colour_at_32_bits",
     [](int32_t w) {
       set_palette_entry_5();
       hvx_rect(w, 0, 0, 50, 50, kNone, 5);
     },
     {{25, 25, 0x000005}}},
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, CanvasAndScreenShowTheDrawing) {
  CanvasWindow window;
  ASSERT_TRUE(window.show());
  GetParam().draw(window.handle);
  ASSERT_TRUE(window.area_ready());
  for (const Probe& probe : GetParam().probes) {
    SCOPED_TRACE(testing::Message() << "at " << probe.x << "," << probe.y);
    uint32_t canvas = GETPIXEL(window.handle, probe.x, probe.y);
    if (probe.differs) {
      EXPECT_NE(canvas, probe.colour);
    } else {
      EXPECT_EQ(canvas, probe.colour);
    }
    EXPECT_TRUE(window.screen_matches_canvas(probe.x, probe.y))
        << "screen " << std::hex << window.screen_pixel(probe.x, probe.y) << " canvas " << canvas;
  }
}

INSTANTIATE_TEST_SUITE_P(Canvas, PrimitiveTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                           return std::string(info.param.name);
                         });

int handler() { return 0; }

// A window with a handler keeps its drawing area hidden until it is drawn on.
TEST(CanvasReveal, DrawingNothingStillShowsTheDrawingArea) {
  CanvasWindow window(240, 200, handler);
  ASSERT_TRUE(window.show());
  ASSERT_FALSE(gtk_widget_get_visible(window.area()));
  hvx_rect(window.handle, 20, 20, 40, 30, kNone, kNone);
  EXPECT_TRUE(gtk_widget_get_visible(window.area()));
  ASSERT_TRUE(window.area_ready());
  EXPECT_EQ(GETPIXEL(window.handle, 40, 35), kWhite);
  EXPECT_TRUE(window.screen_matches_canvas(40, 35));
}

// The canvas made before layout is re-made at the real size: what was drawn
// is kept, what fell outside the first size is cut, the rest is background.
TEST(CanvasReveal, DrawingBeforeLayoutSurvivesTheResize) {
  CanvasWindow window(480, 680, handler);
  hvx_setwindowcolor(window.handle, RGB(0, 0, 40));
  hvx_rect(window.handle, 10, 10, 20, 20, kNone, RGB(255, 0, 0));
  hvx_rect(window.handle, 450, 10, 20, 20, kNone, RGB(255, 0, 0));
  EXPECT_EQ(GETPIXEL(window.handle, 445, 15), 0u);  // outside the first 440 x 460
  ASSERT_TRUE(window.show());
  hvx_rect(window.handle, 0, 0, 1, 1, kNone, kNone);  // the first show hid the area again
  ASSERT_TRUE(window.area_ready());
  EXPECT_EQ(GETPIXEL(window.handle, 15, 15), kRed);
  EXPECT_EQ(GETPIXEL(window.handle, 455, 15), 0x000028u);
  EXPECT_EQ(GETPIXEL(window.handle, 470, 670), 0x000028u);
  EXPECT_TRUE(window.screen_matches_canvas(15, 15));
  EXPECT_TRUE(window.screen_matches_canvas(470, 670));
}

// The first drawing on a window already on the screen reveals its area at
// the window's size: nothing it draws is cut to the size used before layout,
// and the first repaint shows all of it.
TEST(CanvasReveal, FirstDrawingAfterTheShowUsesTheFullSize) {
  CanvasWindow window(480, 680, handler);
  ASSERT_TRUE(window.show());
  ASSERT_FALSE(gtk_widget_get_visible(window.area()));
  hvx_rect(window.handle, 210, 580, 36, 14, kNone, RGB(200, 210, 240));
  EXPECT_EQ(GETPIXEL(window.handle, 228, 587), 0xC8D2F0u);
  hvx_rect(window.handle, 450, 10, 20, 20, kNone, RGB(255, 0, 0));
  EXPECT_EQ(GETPIXEL(window.handle, 460, 20), kRed);
  ASSERT_TRUE(window.area_ready());
  EXPECT_TRUE(window.screen_matches_canvas(228, 587));
  EXPECT_TRUE(window.screen_matches_canvas(460, 20));
}

// A flood fill as the first drawing fills the whole laid-out area.
TEST(CanvasReveal, FirstFloodFillAfterTheShowFillsTheFullSize) {
  CanvasWindow window(480, 680, handler);
  ASSERT_TRUE(window.show());
  FLOODFILL(window.handle, 5, 5, RGB(0, 0, 255));
  EXPECT_EQ(GETPIXEL(window.handle, 470, 670), kBlue);
  ASSERT_TRUE(window.area_ready());
  EXPECT_TRUE(window.screen_matches_canvas(470, 670));
}

}  // namespace
