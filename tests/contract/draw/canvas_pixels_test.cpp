// Drawing into a window as a program meets it on either back end: what
// GETPIXEL reads back from the canvas and what the screen shows, the window
// colour, the client size, and the neutral answers for windows that are not
// open. Only pixels both back ends draw exactly are asserted here (edges a
// back end smooths are its own suite's).
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <halvex/canvas.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;

constexpr uint32_t kNone = 0xFFFFFFFFu;  // the program's -1
constexpr uint32_t kBackground = 0x0C1228;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr int kWidth = 200, kHeight = 160;

// A window on screen at its final size, its canvas the background colour.
// A mark in the last pixel, once on screen, says the canvas is laid out (the
// GTK back end makes it at a first size and again at the window's own).
class Canvas : public testing::Test {
 protected:
  void SetUp() override {
    handle = hvx_openwindow(40, 40, kWidth, kHeight, 0, 0, "canvas", nullptr);
    hvx_setwindowcolor(handle, kBackground);
    ASSERT_TRUE(desktop::loop_until([this] { return desktop::shown(handle); }));
    hvx_rect(handle, kWidth - 1, kHeight - 1, 1, 1, kNone, kRed);
    ASSERT_TRUE(desktop::shows(handle, kWidth - 1, kHeight - 1, kRed));
    hvx_setwindowcolor(handle, kBackground);
    ASSERT_TRUE(desktop::shows(handle, kWidth - 1, kHeight - 1, kBackground));
  }

  int32_t handle = 0;
};

TEST_F(Canvas, BackgroundReadsBackAsTheColourSet) {
  hvx_setwindowcolor(handle, RGB(1, 2, 3));
  for (auto [x, y] : {std::pair{0, 0}, {100, 80}, {kWidth - 1, kHeight - 1}})
    EXPECT_EQ(GETPIXEL(handle, x, y), 0x010203u) << x << "," << y;
  EXPECT_TRUE(desktop::shows(handle, 100, 80, 0x010203u)) << std::hex << desktop::pixel(handle, 100, 80);
}

TEST_F(Canvas, WindowColourErasesEarlierDrawings) {
  hvx_rect(handle, 10, 10, 50, 50, kRed, kRed);
  ASSERT_EQ(GETPIXEL(handle, 30, 30), kRed);
  hvx_setwindowcolor(handle, RGB(40, 50, 60));
  EXPECT_EQ(GETPIXEL(handle, 30, 30), 0x28323Cu);
  EXPECT_TRUE(desktop::shows(handle, 30, 30, 0x28323Cu));
}

TEST_F(Canvas, BackPenIsTheWindowColour) {
  hvx_rect(handle, 10, 10, 50, 50, kNone, kRed);
  BACKPEN(handle, kBlue);
  EXPECT_EQ(GETPIXEL(handle, 20, 20), kBlue);
  EXPECT_EQ(GETPIXEL(handle, 150, 150), kBlue);
}

TEST_F(Canvas, DrawingReachesTheScreen) {
  hvx_rect(handle, 20, 20, 40, 40, kNone, kRed);
  EXPECT_TRUE(desktop::shows(handle, 30, 30, kRed)) << std::hex << desktop::pixel(handle, 30, 30);
  EXPECT_TRUE(desktop::shows(handle, 70, 70, kBackground));
}

TEST_F(Canvas, GetPixelOutsideTheCanvasReadsZero) {
  hvx_rect(handle, 0, 0, kWidth, kHeight, kNone, RGB(9, 9, 9));
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {kWidth, 0}, {0, kHeight}, {-100000, 5}, {5, INT_MAX}})
    EXPECT_EQ(GETPIXEL(handle, x, y), 0u) << x << "," << y;
  EXPECT_EQ(GETPIXEL(handle, kWidth - 1, kHeight - 1), 0x090909u);
}

TEST_F(Canvas, ClientSizeIsTheWindowsDrawingArea) {
  int32_t left = -1, top = -1, width = 0, height = 0;
  GetClientSize(handle, &left, &top, &width, &height);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  height = 0;
  GetClientSize(handle, nullptr, nullptr, nullptr, &height);
  EXPECT_EQ(height, kHeight);
  GetClientSize(handle, nullptr, nullptr, nullptr, nullptr);
}

// One primitive drawn on the background, then pixels that must hold.
struct Probe {
  int x, y;
  uint32_t colour;
};

struct PrimitiveCase {
  const char* name;
  void (*draw)(int32_t window);
  std::vector<Probe> probes;
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

const PrimitiveCase kPrimitives[] = {
    {"FilledRectangle", [](int32_t w) { hvx_rect(w, 20, 20, 40, 30, kNone, kBlue); },
     {{20, 20, kBlue}, {59, 49, kBlue}, {40, 35, kBlue}, {60, 50, kBackground},
      {19, 20, kBackground}, {20, 50, kBackground}, {60, 30, kBackground}}},
    {"RectangleWithNeitherColourDrawsNothing",
     [](int32_t w) { hvx_rect(w, 20, 20, 40, 30, kNone, kNone); },
     {{20, 30, kBackground}, {40, 35, kBackground}}},
    {"CircleFilledWithOutline", [](int32_t w) { CIRCLE(w, 60, 60, 20, kBlue, kGreen); },
     {{60, 60, kBlue}, {45, 60, kBlue}, {79, 60, kGreen}, {85, 60, kBackground},
      {60, 85, kBackground}, {44, 44, kBackground}}},
    {"CircleOfNegativeRadiusDrawsNothing", [](int32_t w) { CIRCLE(w, 60, 60, -20, kBlue, kGreen); },
     {{60, 60, kBackground}, {50, 60, kBackground}}},
    {"ColourChannelsAreClamped",
     [](int32_t w) { hvx_rect(w, 0, 0, 50, 50, kNone, RGB(300, -5, 128)); },
     {{25, 25, 0xFF0080}}},
};

class Primitive : public Canvas, public testing::WithParamInterface<PrimitiveCase> {};

TEST_P(Primitive, CanvasAndScreenShowTheDrawing) {
  GetParam().draw(handle);
  for (const Probe& probe : GetParam().probes) {
    SCOPED_TRACE(testing::Message() << "at " << probe.x << "," << probe.y);
    EXPECT_EQ(GETPIXEL(handle, probe.x, probe.y), probe.colour);
    EXPECT_TRUE(desktop::shows(handle, probe.x, probe.y, probe.colour))
        << std::hex << desktop::pixel(handle, probe.x, probe.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Canvas, Primitive, testing::ValuesIn(kPrimitives),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                           return std::string(info.param.name);
                         });

// Every drawing statement on a window that is not open does nothing, and the
// open window (the main window, which handle 0 must not fall back to) keeps
// its canvas.
TEST(CanvasBadInput, WindowsNotOpenDoNothing) {
  int32_t open = hvx_openwindow(40, 40, kWidth, kHeight, 0, 0, "open", nullptr);
  hvx_setwindowcolor(open, kBackground);
  int32_t closed = hvx_openwindow(0, 0, 50, 50, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  for (int32_t handle : {0, -1, 777, INT_MIN, INT_MAX, closed}) {
    LINE(handle, 0, 10, 200, 10, kRed);
    CIRCLE(handle, 50, 50, 40, kRed, kRed);
    hvx_rect(handle, 0, 0, 200, 200, kRed, kRed);
    hvx_print_to_window(handle, "HHHH");
    hvx_print_to_window(handle, nullptr);
    MOVE(handle, 1, 1);
    FRONTPEN(handle, kRed);
    BACKPEN(handle, kRed);
    hvx_setwindowcolor(handle, kRed);
    SETLINESTYLE(handle, 0, 3);
    SETFONT(handle, "Arial", 12, 400, 0, 0);
    FLOODFILL(handle, 1, 1, kRed);
    EXPECT_EQ(GETPIXEL(handle, 1, 1), 0u) << handle;
    EXPECT_EQ(GetHDC(handle), 0) << handle;
    int32_t left = -1, top = -1, width = 0, height = 0;
    GetClientSize(handle, &left, &top, &width, &height);
    EXPECT_EQ(width, 640) << handle;
    EXPECT_EQ(height, 480) << handle;
    EXPECT_EQ(left + top, 0) << handle;
  }
  GetClientSize(0, nullptr, nullptr, nullptr, nullptr);
  for (auto [x, y] : {std::pair{1, 1}, {20, 10}, {50, 50}, {150, 100}})
    EXPECT_EQ(GETPIXEL(open, x, y), kBackground) << x << "," << y;
}

// The older interfaces' fixed answers, whatever the window.
TEST(CanvasBadInput, FixedAnswersOfTheOldInterfaces) {
  int32_t w = hvx_openwindow(40, 40, kWidth, kHeight, 0, 0, "open", nullptr);
  for (int32_t handle : {w, 0, 999}) {
    int32_t left = -1, top = -1, width = 0, height = 0;
    hvx_getclientsize(handle, &left, &top, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(left + top, 0);
    hvx_getclientsize(handle, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(hvx_gethdc(handle), 0);
    hvx_releasehdc(handle);
  }
}

}  // namespace
