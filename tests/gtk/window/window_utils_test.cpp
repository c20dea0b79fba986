// Captions, icons, showing and hiding, and the screen and frame queries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <halvex/window.h>

#include "support/child_process.h"
#include "support/gtk_session.h"
#include "support/taken_text.h"

namespace {

using hvxtest::take;

TEST(Caption, ReadsAndSetsTheTitleAsUtf8) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "Start", nullptr);
  EXPECT_EQ(take(GETCAPTION(w)), "Start");
  EXPECT_EQ(take(SETCAPTION(w, "Caf\xe9 \x80")), "");
  EXPECT_EQ(take(GETCAPTION(w)), "Caf\u00e9 \u20ac");
  EXPECT_EQ(take(SETCAPTION(w, nullptr)), "");
  EXPECT_EQ(take(GETCAPTION(w)), "Caf\u00e9 \u20ac") << "a null text leaves the title";
}

TEST(Caption, BadHandlesGiveEmptyStrings) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "Closed", nullptr);
  int32_t main_window = hvx_openwindow(10, 10, 100, 100, 0, 0, "Main", nullptr);
  hvx_closewindow(w);
  for (int32_t handle : {0, -4, 999, w}) {
    EXPECT_EQ(take(GETCAPTION(handle)), "");
    EXPECT_EQ(take(SETCAPTION(handle, "x")), "");
    EXPECT_EQ(take(SETICON(handle, "/no/such.png")), "");
  }
  EXPECT_EQ(take(GETCAPTION(main_window)), "Main");
}

TEST(Icon, LoadsAnImageFileAndIgnoresResourceNumbersAndBadPaths) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "icon", nullptr);
  GtkWindow* window = GTK_WINDOW(hvx_gtk_toplevel(w));
  EXPECT_EQ(take(SETICON(w, reinterpret_cast<const char*>(uintptr_t{101}))), "");
  EXPECT_EQ(take(SETICON(w, "")), "");
  EXPECT_EQ(take(SETICON(w, nullptr)), "");
  EXPECT_EQ(take(SETICON(w, "/no/such/icon.png")), "");
  EXPECT_EQ(gtk_window_get_icon(window), nullptr);
  std::string path = testing::TempDir() + "hvx_icon.png";
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
  gdk_pixbuf_fill(image, 0xff0000ffu);
  ASSERT_TRUE(gdk_pixbuf_save(image, path.c_str(), "png", nullptr, nullptr));
  g_object_unref(image);
  EXPECT_EQ(take(SETICON(w, path.c_str())), "");
  EXPECT_NE(gtk_window_get_icon(window), nullptr);
}

// A widget the program made with the toolkit and registered itself.
TEST(ShowWindow, ShowsAndHidesARegisteredWidget) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "control", nullptr);
  GtkWidget* button = gtk_button_new_with_label("b");
  gtk_fixed_put(GTK_FIXED(hvx_gtk_content_area(hvx_gtk_toplevel(w))), button, 0, 0);
  hvx_register_control(w, 5, button);
  EXPECT_EQ(hvx_showwindow(w, 1, 5), 1);
  EXPECT_TRUE(gtk_widget_get_visible(button));
  EXPECT_EQ(hvx_showwindow(w, 0, 5), 0);
  EXPECT_FALSE(gtk_widget_get_visible(button));
}

TEST(SystemMetrics, ScreenSizeOfThePrimaryMonitor) {
  hvx_init(0, nullptr);
  Screen* screen = DefaultScreenOfDisplay(hvxtest::x11::display());
  EXPECT_EQ(GetSystemMetrics(0), WidthOfScreen(screen));
  EXPECT_EQ(GetSystemMetrics(1), HeightOfScreen(screen));
  for (int32_t index : {2, -1, 1000}) EXPECT_EQ(GetSystemMetrics(index), 0);
}

TEST(SystemMetrics, WithoutADisplay) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    hvx_init(0, nullptr);
    return (GetSystemMetrics(0) == 800 && GetSystemMetrics(1) == 600 && GetSystemMetrics(2) == 0)
               ? 0
               : 1;
  });
  EXPECT_EQ(result.exit_status, 0);
}

struct FrameCase {
  const char* name;
  hvx_rect32 given, expected;
};

class AdjustRect : public testing::TestWithParam<FrameCase> {};

TEST_P(AdjustRect, GrowsByTheFixedFrame) {
  hvx_rect32 rect = GetParam().given;
  EXPECT_EQ(AdjustWindowRectEx(&rect, 0x10CF0000u, 1, 0), 1);
  EXPECT_EQ(rect.left, GetParam().expected.left);
  EXPECT_EQ(rect.top, GetParam().expected.top);
  EXPECT_EQ(rect.right, GetParam().expected.right);
  EXPECT_EQ(rect.bottom, GetParam().expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, AdjustRect,
    testing::Values(FrameCase{"client", {0, 0, 480, 680}, {-8, -38, 488, 688}},
                    FrameCase{"offset", {100, 50, 200, 150}, {92, 12, 208, 158}},
                    FrameCase{"inverted", {100, 50, 10, 5}, {92, 12, 108, 58}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdjustRectNull, ReturnsZero) { EXPECT_EQ(AdjustWindowRectEx(nullptr, 0, 0, 0), 0); }

TEST(NoOps, RasterModeAndFixupsAcceptAnything) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "noop", nullptr);
  hvx_rastermode(w, 7);
  hvx_rastermode(999, 0);
  hvx_gtk_wine_fixup_window(hvx_gtk_toplevel(w));
  hvx_gtk_win_fixup_window(nullptr);
  EXPECT_NE(hvx_gtk_toplevel(w), nullptr);
}

}  // namespace
