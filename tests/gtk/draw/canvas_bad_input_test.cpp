// Drawing statements with windows that are not open do nothing, and touch
// no other window.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/stderr_capture.h"
#include "support/gtk_canvas_window.h"
#include "support/child_process.h"

namespace {

using hvxtest::CanvasWindow;
using hvxtest::kWhite;

struct Statement {
  const char* name;
  void (*call)(int32_t window);
};

const Statement kStatements[] = {
    {"LINE", [](int32_t w) { LINE(w, 0, 10, 200, 10, 0xFF0000); }},
    {"CIRCLE", [](int32_t w) { CIRCLE(w, 50, 50, 40, 0xFF0000, 0xFF0000); }},
    {"hvx_rect", [](int32_t w) { hvx_rect(w, 0, 0, 200, 200, 0xFF0000, 0xFF0000); }},
    {"hvx_print_to_window", [](int32_t w) { hvx_print_to_window(w, "HHHHHHHH"); }},
    {"hvx_print_to_window_null", [](int32_t w) { hvx_print_to_window(w, nullptr); }},
    {"MOVE", [](int32_t w) { MOVE(w, 100, 100); }},
    {"FRONTPEN", [](int32_t w) { FRONTPEN(w, 0xFF0000); }},
    {"BACKPEN", [](int32_t w) { BACKPEN(w, 0xFF0000); }},
    {"hvx_setwindowcolor", [](int32_t w) { hvx_setwindowcolor(w, 0xFF0000); }},
    {"SETLINESTYLE", [](int32_t w) { SETLINESTYLE(w, 0, 50); }},
    {"DRAWMODE", [](int32_t w) { DRAWMODE(w, 7); }},
    {"FLOODFILL", [](int32_t w) { FLOODFILL(w, 5, 5, 0xFF0000); }},
    {"GETPIXEL", [](int32_t w) { EXPECT_EQ(GETPIXEL(w, 5, 5), 0u); }},
    {"GetHDC", [](int32_t w) { EXPECT_EQ(GetHDC(w), 0); }},
    {"ReleaseHDC", [](int32_t w) { ReleaseHDC(w); }},
    {"neutral_calls",
     [](int32_t w) {
       EXPECT_EQ(hvx_gethdc(w), 0);
       hvx_releasehdc(w);
       EXPECT_EQ(DrawEdge(w, nullptr, 0, 0), 0);
       EXPECT_EQ(SetMapMode(w, 1), 0);
       EXPECT_EQ(SelectObject(w, 5), 0);
       EXPECT_EQ(DeleteDC(w), 0);
     }},
};

void PrintTo(const Statement& s, std::ostream* os) { *os << s.name; }

class UnopenedWindow : public testing::TestWithParam<Statement> {};

// The open window is the main window: handle 0 must not fall back to it.
TEST_P(UnopenedWindow, DoesNothing) {
  hvxtest::QuietStderr quiet;
  CanvasWindow open;
  ASSERT_TRUE(open.show());
  int32_t closed = hvx_openwindow(0, 0, 100, 100, 0, 0, "closed", nullptr);
  hvx_rect(closed, 0, 0, 10, 10, -1, 0xFF);
  hvx_closewindow(closed);
  for (int32_t handle : {0, -1, 12345, INT_MIN, INT_MAX, closed}) GetParam().call(handle);
  // The open window's own state is untouched: default text colour and
  // place, pen width 1, white background.
  hvx_print_to_window(open.handle, "HH");
  LINE(open.handle, 0, 150, 240, 150, 0x0000FF);
  for (int y = 0; y < 200; y += 2)
    for (int x = 0; x < 240; x += 2) {
      uint32_t pixel = GETPIXEL(open.handle, x, y);
      bool text = x < 60 && y < 30, line = y == 150;
      if (text || line) {
        ASSERT_LE(pixel >> 16, (pixel >> 8) & 0xFF) << x << "," << y;  // no red ink
      } else {
        ASSERT_EQ(pixel, kWhite) << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, UnopenedWindow, testing::ValuesIn(kStatements),
                         [](const testing::TestParamInfo<Statement>& info) {
                           return std::string(info.param.name);
                         });

// Coordinates, sizes, pens and texts at the ends of their ranges draw what
// fits (or nothing) on an open window: no fault, no cairo or GTK warning.
TEST(CanvasBadInput, ExtremeArgumentsOnAnOpenWindowStayQuiet) {
  hvxtest::ChildResult child = hvxtest::run_in_child([] {
    CanvasWindow window;
    const int32_t w = window.handle;
    if (!window.show()) return 2;
    hvx_rect(w, 0, 0, 1, 1, -1, -1);
    if (!window.area_ready()) return 3;
    const std::string mebibyte(size_t{1} << 20, 'c');
    for (int32_t a : {INT_MIN, -1, 0, INT_MAX}) {
      for (int32_t b : {INT_MIN, INT_MAX}) {
        LINE(w, a, b, b, a, 0xFF0000);
        CIRCLE(w, a, b, a, 0xFF0000, 0x00FF00);
        CIRCLE(w, 50, 50, b, 0xFF0000, 0x00FF00);
        hvx_rect(w, a, b, b, a, UINT32_MAX, 0xFF);
        MOVE(w, a, b);
        hvx_print_to_window(w, "\xff\xfe\xc3(");
        FLOODFILL(w, a, b, 0xFF);
        GETPIXEL(w, a, b);
      }
      SETLINESTYLE(w, a, a);
      DRAWMODE(w, a);
      FRONTPEN(w, static_cast<uint32_t>(a));
      SETFONT(w, mebibyte.c_str(), a, a, a, 0);
      LINE(w, 0, 10, 200, 10, 0xFF0000);
    }
    hvx_print_to_window(w, mebibyte.c_str());
    hvx_print_to_window(w, "");
    hvxtest::pump_events();
    return 0;
  });
  EXPECT_EQ(child.exit_status, 0);
  EXPECT_EQ(child.err, "");
}

TEST(CanvasHdc, GetHdcIsTheHandleOfAnOpenWindow) {
  hvxtest::QuietStderr quiet;
  CanvasWindow window;
  EXPECT_EQ(GetHDC(window.handle), window.handle);
}

// ReleaseHDC processes events: the repaint it queues happens without any
// other event pumping.
TEST(CanvasHdc, ReleaseHdcRunsTheRepaint) {
  hvxtest::QuietStderr quiet;
  CanvasWindow window;
  ASSERT_TRUE(window.show());
  hvx_rect(window.handle, 0, 0, 1, 1, -1, -1);
  ASSERT_TRUE(window.area_ready());
  int draws = 0;
  g_signal_connect(window.area(), "draw",
                   G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer counter) -> gboolean {
                     ++*static_cast<int*>(counter);
                     return FALSE;
                   }),
                   &draws);
  hvxtest::pump_events();
  hvx_rect(window.handle, 10, 10, 20, 20, -1, 0x0000FF);
  draws = 0;
  EXPECT_TRUE(hvxtest::wait_until([&] { return draws > 0; }, 5000,
                                  [&] { ReleaseHDC(window.handle); }));
}

}  // namespace
