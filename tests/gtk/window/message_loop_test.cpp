// One pass of the message loop, waiting with events flowing, and Sleep.
#include <gtest/gtest.h>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/child_process.h"
#include "support/gtk_session.h"

namespace {

int g_dispatched = 0;

gboolean count_once(gpointer) {
  ++g_dispatched;
  return G_SOURCE_REMOVE;
}

// Sources of distinct priority are dispatched one per main-loop iteration.
void queue_events(int count) {
  for (int i = 0; i < count; ++i)
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE + i, count_once, nullptr, nullptr);
}

class MessageLoop : public testing::Test {
 protected:
  void SetUp() override {
    hvx_init(0, nullptr);
    hvxtest::gtk::pump();
  }
};

TEST_F(MessageLoop, ProcessesAtMostSixteenEventsAPass) {
  queue_events(40);
  hvx_message_loop();
  EXPECT_EQ(g_dispatched, 16);
  hvx_message_loop();
  EXPECT_EQ(g_dispatched, 32);
}

TEST_F(MessageLoop, BlocksUntilTheNextEventWhenNothingIsPending) {
  g_timeout_add(30, count_once, nullptr);
  hvx_message_loop();
  EXPECT_EQ(g_dispatched, 1);
}

TEST_F(MessageLoop, FewPendingEventsAreFollowedByOneAwaitedEvent) {
  queue_events(3);
  g_timeout_add(30, count_once, nullptr);
  hvx_message_loop();
  EXPECT_EQ(g_dispatched, 4);
}

// Closes the window and takes in every event the close causes, so that the
// pass finds nothing more to wait for.
gboolean close_window(gpointer window) {
  hvx_closewindow(GPOINTER_TO_INT(window));
  gdk_display_sync(gdk_display_get_default());
  return G_SOURCE_REMOVE;
}

// A program loops until its main window is closed: a pass that closes it must
// return without waiting for yet another event, which may never come.
TEST_F(MessageLoop, PassThatClosesTheMainWindowDoesNotWaitForMore) {
  int32_t window = hvx_openwindow(30, 30, 200, 150, 0, 0, "main", nullptr);
  ASSERT_NE(window, 0);
  hvxtest::gtk::pump();
  g_idle_add(close_window, GINT_TO_POINTER(window));
  g_timeout_add(3000, count_once, nullptr);  // ends a wait that would last for ever
  hvx_message_loop();
  EXPECT_EQ(hvx_window_closed(window), 1);
  EXPECT_EQ(g_dispatched, 0) << "the pass waited for a further event";
}

struct WaitCase {
  const char* name;
  int32_t ticks;
};

class WaitGui : public testing::TestWithParam<WaitCase> {
 protected:
  void SetUp() override { hvx_init(0, nullptr); }
};

TEST_P(WaitGui, ProcessesPendingEventsAndReturns) {
  queue_events(20);
  hvx_wait_gui(GetParam().ticks);
  EXPECT_EQ(g_dispatched, 20);
}

INSTANTIATE_TEST_SUITE_P(Ticks, WaitGui,
                         testing::Values(WaitCase{"negative", -5}, WaitCase{"zero", 0},
                                         WaitCase{"two", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sleep, DoesNotProcessWindowEvents) {
  hvx_init(0, nullptr);
  queue_events(1);
  Sleep(5);
  Sleep(0);
  Sleep(-1);
  EXPECT_EQ(g_dispatched, 0);
}

TEST(MessageLoopWithoutToolkit, ReturnsAtOnce) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    hvx_message_loop();
    hvx_wait_gui(1);
    return 0;
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
}

}  // namespace
