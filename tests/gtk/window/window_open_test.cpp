// Opening windows as a program does: placement on the X server, the create
// call, the widget structure and the table's capacity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <halvex/canvas.h>
#include <halvex/window.h>

#include "core/program_state.h"
#include "gtk/window/gtk_window.h"
#include "support/child_process.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

using hvxtest::gtk::loop_until;
using hvxtest::gtk::loop_until_viewable;
using hvxtest::gtk::x_window;

struct Origin {
  int x = -1, y = -1;
};

Origin origin_of(int32_t handle) {
  Origin origin;
  hvxtest::x11::origin(x_window(handle), &origin.x, &origin.y);
  return origin;
}

Origin centred_origin(int32_t handle) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(hvxtest::x11::display(), x_window(handle), &attributes);
  Screen* screen = DefaultScreenOfDisplay(hvxtest::x11::display());
  return Origin{(WidthOfScreen(screen) - attributes.width) / 2,
                (HeightOfScreen(screen) - attributes.height) / 2};
}

struct PlacementCase {
  const char* name;
  int32_t left, top;
  bool centred;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, WindowAppearsWhereTheProgramAskedOrCentred) {
  const PlacementCase& c = GetParam();
  int32_t w = hvx_openwindow(c.left, c.top, 300, 200, 0, 0, "placed", nullptr);
  ASSERT_GT(w, 0);
  ASSERT_TRUE(loop_until_viewable(w));
  auto at_expected = [&] {
    Origin now = origin_of(w);
    Origin want = c.centred ? centred_origin(w) : Origin{c.left, c.top};
    return now.x == want.x && now.y == want.y;
  };
  EXPECT_TRUE(loop_until(at_expected)) << "window is at " << origin_of(w).x << ","
                                       << origin_of(w).y;
}

INSTANTIATE_TEST_SUITE_P(Positions, Placement,
                         testing::Values(PlacementCase{"given", 80, 40, false},
                                         PlacementCase{"zero", 0, 0, true},
                                         PlacementCase{"negative", -1, -1, true},
                                         PlacementCase{"left_only", 120, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenWindow, ShowsAtItsSizeOnTheXServer) {
  int32_t w = hvx_openwindow(80, 40, 480, 680, 0, 0, "sized", nullptr);
  ASSERT_TRUE(loop_until_viewable(w));
  XWindowAttributes attributes{};
  XGetWindowAttributes(hvxtest::x11::display(), x_window(w), &attributes);
  EXPECT_EQ(attributes.width, 480);
  EXPECT_EQ(attributes.height, 680);
}

TEST(OpenWindow, BuildsTheWidgetStructure) {
  int32_t sized = hvx_openwindow(10, 10, 320, 240, 0, 0, "sized", nullptr);
  int32_t unsized = hvx_openwindow(10, 10, 0, 0, 0, 0, nullptr, nullptr);
  GtkWidget* toplevel = hvx_gtk_toplevel(sized);
  ASSERT_NE(toplevel, nullptr);
  EXPECT_TRUE(GTK_IS_BOX(hvx_gtk_vbox(toplevel)));
  EXPECT_TRUE(GTK_IS_FIXED(hvx_gtk_content_area(toplevel)));
  EXPECT_TRUE(GTK_IS_DRAWING_AREA(hvx_gtk_draw_area(toplevel)));
  EXPECT_EQ(gtk_widget_get_parent(hvx_gtk_draw_area(toplevel)), hvx_gtk_content_area(toplevel));
  int w = 0, h = 0;
  gtk_widget_get_size_request(hvx_gtk_draw_area(toplevel), &w, &h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
  GtkWidget* plain = hvx_gtk_toplevel(unsized);
  gtk_widget_get_size_request(hvx_gtk_draw_area(plain), &w, &h);
  EXPECT_EQ(w, 440);
  EXPECT_EQ(h, 460);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(plain)), "Halvex Window");
}

struct FlagCase {
  const char* name;
  uint32_t flags;
  bool resizable;
};

class Flags : public testing::TestWithParam<FlagCase> {};

TEST_P(Flags, OnlyTheSizingFrameMakesAWindowResizable) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, GetParam().flags, 0, "f", nullptr);
  EXPECT_EQ(gtk_window_get_resizable(GTK_WINDOW(hvx_gtk_toplevel(w))), GetParam().resizable);
}

INSTANTIATE_TEST_SUITE_P(Styles, Flags,
                         testing::Values(FlagCase{"plain", 0, false},
                                         FlagCase{"sizing_frame", 0x40000, true},
                                         FlagCase{"other_bits", 0x10CF0000u & ~0x40000u, false}),
                         [](const auto& info) { return std::string(info.param.name); });

int quiet_handler() { return 0; }

struct AreaCase {
  const char* name;
  uint32_t flags;
  bool with_handler;
  bool held_back;
};

class DrawArea : public testing::TestWithParam<AreaCase> {};

TEST_P(DrawArea, IsHeldBackUntilTheFirstDrawingWithFlag0x10OrAHandler) {
  const AreaCase& c = GetParam();
  int32_t w = hvx_openwindow(10, 10, 100, 100, c.flags, 0, "a", c.with_handler ? quiet_handler : nullptr);
  GtkWidget* area = hvx_gtk_draw_area(hvx_gtk_toplevel(w));
  EXPECT_EQ(gtk_widget_get_no_show_all(area), c.held_back);
  EXPECT_TRUE(gtk_widget_get_can_focus(area));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawArea,
                         testing::Values(AreaCase{"plain", 0, false, false},
                                         AreaCase{"flag", 0x10, false, true},
                                         AreaCase{"handler", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenWindow, DrawingAreaStaysHiddenUntilDrawnWhenAHandlerIsGiven) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "h", quiet_handler);
  ASSERT_TRUE(loop_until_viewable(w));
  EXPECT_FALSE(gtk_widget_get_visible(hvx_gtk_draw_area(hvx_gtk_toplevel(w))));
}

TEST(OpenWindow, HiddenWindowIsShownAgainByTheNextLoopPass) {
  int32_t w = hvx_openwindow(60, 50, 150, 100, 0, 0, "again", nullptr);
  ASSERT_TRUE(loop_until_viewable(w));
  EXPECT_EQ(hvx_showwindow(w, 0, 0), 0);
  hvxtest::gtk::pump();
  EXPECT_FALSE(gtk_widget_get_visible(hvx_gtk_toplevel(w)));
  ASSERT_TRUE(loop_until_viewable(w));
  EXPECT_TRUE(loop_until([w] {
    Origin now = origin_of(w);
    return now.x == 60 && now.y == 50;
  }));
}

TEST(OpenWindow, WithoutADisplayReportsAndFails) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    hvx_init(0, nullptr);
    int32_t target = -7;
    hvx_set_openwindow_assign_ptr(&target);
    int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "x", quiet_handler);
    return (w == 0 && target == -7) ? 0 : 1;
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err,
            "ERROR: GTK init failed (no display?). Run in X11/Wayland or: export DISPLAY=:0\n");
}

struct TraceCase {
  const char* name;
  const char* value;
  const char* expected;
};

class CreateTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(CreateTrace, TheCreateCallIsAGuardedCall) {
  const char* value = GetParam().value;
  hvxtest::ChildResult result = hvxtest::run_in_child([value] {
    setenv("HVX_TRACE", value, 1);
    hvx_init(0, nullptr);
    return hvx_openwindow(10, 10, 100, 100, 0, 0, "t", quiet_handler) > 0 ? 0 : 1;
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CreateTrace,
                         testing::Values(TraceCase{"on", "1", "hvx: handler enter\nhvx: handler leave\n"},
                                         TraceCase{"zero", "0", ""}, TraceCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
