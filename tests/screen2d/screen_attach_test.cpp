// A program window's drawing area as the screen and back, and the user
// closing the screen's own window.
#include <vector>

#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_window.h"
#include "screen_session.h"
#include "support/child_process.h"
#include "support/gtk_session.h"

namespace {

using namespace hvxtest::screen2d;
namespace x11 = hvxtest::x11;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

int window_handler() { return 0; }

// Messages in order of arrival, so a test can check their sequence as well as their number.
std::vector<int32_t> g_messages;
int screen_handler() {
  g_messages.push_back(hvx_get_message());
  return 0;
}

// Returns only once the window is viewable, because the tests attach to it and read its pixels
// back from the X server.
int32_t open_program_window() {
  int32_t window = hvx_openwindow(50, 50, 300, 200, 0, 0, "canvas", window_handler);
  hvxtest::gtk::loop_until_viewable(window);
  return window;
}

TEST(ScreenAttach, TheAreaShowsFramesThenTheCanvasAgain) {
  int32_t window = open_program_window();
  // Drawn before attaching: the green must come back after CLOSESCREEN without being drawn again.
  hvx_rect(window, 0, 0, 300, 200, kGreen, kGreen);
  ASSERT_EQ(ATTACHSCREEN(window, 0, 0), 1);
  FILLSCREEN(kRed);
  ASSERT_TRUE(flip_marked());
  EXPECT_EQ(shown(100, 100), kRed);
  CLOSESCREEN();
  EXPECT_FALSE(hvx_2d_screen().ok);
  GtkWidget* area = hvx_gtk_draw_area(hvx_gtk_toplevel(window));
  // Matches on the callback alone; the zero and null arguments are ignored. The return value is
  // the number of handlers removed, so 0 would mean the canvas was never reconnected and 2 that it
  // would paint twice.
  EXPECT_EQ(g_signal_handlers_disconnect_matched(area, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                                 reinterpret_cast<gpointer>(hvx_gtk_canvas_on_draw),
                                                 nullptr),
            1u);  // exactly one canvas handler was connected again
  // The count above removed the handler, so it is connected again by hand before the canvas can
  // repaint.
  g_signal_connect(area, "draw", G_CALLBACK(hvx_gtk_canvas_on_draw), hvx_gtk_toplevel(window));
  gtk_widget_queue_draw(area);
  EXPECT_TRUE(hvxtest::wait_until([&] { return x11::pixel(x11::window_of(area), 100, 100) == kGreen; },
                                  3000, pump));
  // An unknown handle and, below, the handle of a closed window are both refused with 0.
  EXPECT_EQ(ATTACHSCREEN(12345, 0, 0), 0);
  hvx_closewindow(window);
  EXPECT_EQ(ATTACHSCREEN(window, 0, 0), 0);
}

TEST(ScreenAttach, ReattachingAndClosingTheWindowUnderTheScreenIsNeutral) {
  int32_t window = open_program_window();
  ASSERT_EQ(ATTACHSCREEN(window, 200, 100), 1);
  // Attaching the same window again without closing the screen first must succeed as well.
  ASSERT_EQ(ATTACHSCREEN(window, 200, 100), 1);
  hvx_closewindow(window);
  hvxtest::gtk::loop_for(100);
  EXPECT_FALSE(hvx_2d_screen().ok);
  FILLSCREEN(kRed);
  // This runs in the test process itself, so a FLIP that ended the program would take the whole
  // test run with it.
  EXPECT_EQ(FLIP(0), 0);  // not a user's close: the program goes on
}

// Needs a child process because FLIP is expected to end it. Status 0 must come from that exit, as
// each return in the body gives a non-zero code.
TEST(ScreenClose, ClosingTheOwnWindowDelivers16Then258AndFlipEndsTheProgram) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    if (!open_screen(32, screen_handler)) return 3;
    x11::request_close(hvx_2d_screen().window ? x11::window_of(hvx_2d_screen().window) : 0);
    if (!hvxtest::wait_until([] { return !hvx_2d_screen().ok; }, 3000, pump)) return 4;
    if (g_messages != std::vector<int32_t>{16, 258}) return 5;
    FLIP(0);
    return 6;  // not reached
  });
  EXPECT_EQ(result.exit_status, 0);
}

// Here 7 is the passing status: it shows that FLIP returned after the screen had been replaced and
// closed by the program itself, with no message delivered to the handler.
TEST(ScreenClose, TheScreensOwnTeardownIsNotAClose) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    if (!open_screen(32, screen_handler)) return 3;
    if (!open_screen(32, screen_handler)) return 4;  // replaces the first
    CLOSESCREEN();
    if (!g_messages.empty()) return 5;
    FLIP(0);
    return 7;
  });
  EXPECT_EQ(result.exit_status, 7);
}

}  // namespace
